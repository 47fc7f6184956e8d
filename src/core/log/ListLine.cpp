/*
 * Builds and reads the fixed-column lines of the main list. build parses a log line into a
 * QsoRecord and writes its fields after a right-aligned line number. The reader methods take each
 * field back out of a ListLine's text by the header's column table, shifted by offset() when the
 * number is wider than five digits. shownReference alone gives the reference column its normalised
 * ten-column form.
 */
#include "core/log/ListLine.h"

#include "core/common/FixedColumns.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"

namespace zuz {

// A normalised form too wide for its ten columns (a malformed line) is shown as written
// rather than pushing the columns apart.
std::string ListLine::shownReference(std::string_view logReference)
{
    const auto trimmed = columns::trimBlanks(logReference);
    std::string shown = Reference::NormaliseReference(trimmed);
    if (shown.size() > QsoRecord::ReferenceField.width)
        shown = trimmed;
    return columns::fit(shown, QsoRecord::ReferenceField.width);
}

std::string ListLine::build(std::size_t number, std::string_view logLine)
{
    const QsoRecord r = QsoRecord::fromLine(logLine);
    std::string line;
    // One reservation for the full line, so the string does not grow again while the pieces below
    // are appended.
    line.reserve(Width + 1);
    // A number above 99999 is not cut; it widens the line, and offset() accounts for that when the
    // line is read back.
    line += columns::rightAligned(number, NumberWidth);
    line += "  ";
    line += r.callsign;
    line += "  ZUZ ";
    line += shownReference(r.reference);
    line += ' ';
    line += r.date + "  ";
    line += r.time + "  ";
    line += r.mode + "  ";
    line += r.band + "  ";
    line += r.rstReceived + "  ";
    line += r.rstSent + "  ";
    line += r.siteName + "  ";
    line += r.qslReceived;
    line += "  ";
    line += r.qslSent;
    return line;
}

std::size_t ListLine::offset() const
{
    // Example: number 100000 has six digits, so its line is 144 characters and the offset is 1,
    // moving every column one to the right; a line of 143 characters or fewer gives 0.
    return m_text.size() > Width ? m_text.size() - Width : 0;
}

std::string ListLine::field(Column column) const
{
    // Adding offset() keeps the header's fixed column starts valid for lines whose number is wider
    // than five columns.
    return columns::take(m_text, column.start + offset(), column.width);
}

std::size_t ListLine::number() const
{
    // The prefix grows with the offset, so a line numbered 100000 is read over its first six
    // characters rather than cut to 10000.
    return std::size_t(columns::leadingNumber(m_text.substr(0, NumberWidth + offset())));
}

std::string ListLine::callsign() const
{
    return field(Callsign);
}
std::string ListLine::reference() const
{
    return field(ReferenceField);
}
std::string ListLine::date() const
{
    return field(Date);
}
std::string ListLine::time() const
{
    return field(Time);
}
std::string ListLine::mode() const
{
    return field(Mode);
}
std::string ListLine::band() const
{
    return field(Band);
}
std::string ListLine::rstReceived() const
{
    return field(RstReceived);
}
std::string ListLine::rstSent() const
{
    return field(RstSent);
}
std::string ListLine::siteName() const
{
    return field(SiteName);
}
char ListLine::qslReceived() const
{
    return columns::at(m_text, QslReceivedColumn + offset());
}
char ListLine::qslSent() const
{
    return columns::at(m_text, QslSentColumn + offset());
}

} // namespace zuz

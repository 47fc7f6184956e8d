#include "log/ListLine.h"

#include "common/FixedColumns.h"
#include "log/QsoRecord.h"
#include "log/Reference.h"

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
    line.reserve(Width + 1);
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
    return m_text.size() > Width ? m_text.size() - Width : 0;
}

std::string ListLine::field(std::size_t start, std::size_t width) const
{
    return columns::take(m_text, start + offset(), width);
}

std::size_t ListLine::number() const
{
    return std::size_t(columns::leadingNumber(m_text.substr(0, NumberWidth + offset())));
}

std::string ListLine::callsign() const
{
    return field(8, 12);
}
std::string ListLine::reference() const
{
    return field(26, 10);
}
std::string ListLine::date() const
{
    return field(37, 8);
}
std::string ListLine::time() const
{
    return field(47, 5);
}
std::string ListLine::mode() const
{
    return field(54, 3);
}
std::string ListLine::band() const
{
    return field(59, 7);
}
std::string ListLine::rstReceived() const
{
    return field(68, 3);
}
std::string ListLine::rstSent() const
{
    return field(73, 3);
}
std::string ListLine::siteName() const
{
    return field(78, 60);
}
char ListLine::qslReceived() const
{
    return columns::at(m_text, 140 + offset());
}
char ListLine::qslSent() const
{
    return columns::at(m_text, 143 + offset());
}

} // namespace zuz

#include "core/adif/AdifExport.h"

#include "core/adif/AdifBands.h"
#include "core/common/FixedColumns.h"
#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/help/VersionHistory.h"
#include "core/log/QsoRecord.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

namespace zuz {
namespace {

// The text of one record, built in a fixed buffer: every value comes from a column of at
// most 60 characters, so a record is short and bounded, and building it apart before one
// append costs far less than growing the whole file's text piece by piece. Tags are
// literals, so that each is copied with a size known when compiling.
class RecordText {
public:
    void add(std::string_view text)
    {
        std::copy(text.begin(), text.end(), m_buffer.begin() + std::ptrdiff_t(m_size));
        m_size += text.size();
    }

    void add(char c) { m_buffer[m_size++] = c; }

    // The tag, ":", the length of the value, ">", the value.
    template <std::size_t N> void field(const char (&tag)[N], std::string_view value)
    {
        openField(tag, value.size());
        add(value);
    }

    // The same for a value with Slack readable bytes from its start: it is
    // moved with one copy of that fixed size (a few register moves) and the rest is
    // overwritten by what follows. 100,000 records make over a million values, and a
    // general copy of a few bytes costs more than the rest of their work.
    template <std::size_t N> void paddedField(const char (&tag)[N], std::string_view value)
    {
        openField(tag, value.size());
        if (value.empty())
            return; // perhaps no buffer behind it
        std::memcpy(m_buffer.data() + m_size, value.data(), Slack);
        m_size += value.size();
    }

    std::string_view text() const { return {m_buffer.data(), m_size}; }

    static constexpr std::size_t Slack = 64;

private:
    template <std::size_t N> void openField(const char (&tag)[N], std::size_t length)
    {
        add('<');
        std::memcpy(m_buffer.data() + m_size, tag, N - 1);
        m_size += N - 1;
        add(':');
        if (length < 100) {
            if (length >= 10)
                add(char('0' + length / 10));
            add(char('0' + length % 10));
        } else {
            add(std::to_string(length));
        }
        add('>');
    }

    std::array<char, 1024> m_buffer;
    std::size_t m_size = 0;
};

// A log line copied into a buffer padded with blanks, so that every field can be read
// whole, and read past by RecordText::Slack bytes, whatever the line's length.
class PaddedLine {
public:
    explicit PaddedLine(std::string_view logLine)
    {
        m_text.fill(' ');
        std::copy_n(logLine.begin(), std::min(logLine.size(), QsoRecord::LineWidth),
                    m_text.begin());
    }

    // The field without its leading and trailing blanks.
    std::string_view value(QsoRecord::Column column) const
    {
        return columns::trimBlanks(
            std::string_view(m_text.data() + column.start - 1, column.width));
    }

    char at(std::size_t column) const { return m_text[column - 1]; }

private:
    std::array<char, QsoRecord::LineWidth + RecordText::Slack> m_text;
};

template <std::size_t N> std::string field(const char (&tag)[N], std::string_view value)
{
    RecordText out;
    out.field(tag, value);
    return std::string(out.text());
}

std::string_view part(std::string_view text, std::size_t start, std::size_t length)
{
    return start < text.size() ? text.substr(start, length) : std::string_view{};
}

std::string_view lastTwo(std::string_view text)
{
    return text.size() >= 2 ? text.substr(text.size() - 2) : text;
}

// A value rebuilt from pieces of a field, in a buffer of RecordText::Slack bytes.
using ShortValue = std::array<char, RecordText::Slack>;

std::string_view joined(std::initializer_list<std::string_view> pieces, ShortValue& out)
{
    auto end = out.begin();
    for (const auto piece : pieces)
        end = std::copy(piece.begin(), piece.end(), end);
    return {out.data(), std::size_t(end - out.begin())};
}

// dd/mm/yy to 20yymmdd; the century is always 20.
std::string_view adifDate(std::string_view date, ShortValue& out)
{
    if (date.size() == 8) {
        const char digits[] = {'2', '0', date[6], date[7], date[3], date[4], date[0], date[1]};
        return joined({std::string_view(digits, sizeof digits)}, out);
    }
    if (date.empty())
        return {};
    return joined({"20", lastTwo(date), part(date, 3, 2), part(date, 0, 2)}, out);
}

// hh:mm to hhmm.
std::string_view adifTime(std::string_view time, ShortValue& out)
{
    if (time.empty())
        return {};
    return joined({part(time, 0, 2), lastTwo(time)}, out);
}

std::string_view flag(char mark)
{
    return mark == '*' ? "Y" : "N";
}

void appendRecord(std::string& text, std::string_view logLine)
{
    using R = QsoRecord;
    const PaddedLine line(logLine);
    ShortValue date;
    ShortValue time;
    RecordText out;
    out.paddedField("call", line.value(R::Callsign));
    out.add(' ');
    out.field("band", AdifBands::adifBand(line.value(R::Band)));
    out.add(' ');
    out.paddedField("mode", line.value(R::Mode));
    out.add(' ');
    out.paddedField("qso_date", adifDate(line.value(R::Date), date));
    out.add(' ');
    out.paddedField("time_on", adifTime(line.value(R::Time), time));
    out.add(' ');
    out.paddedField("rst_rcvd", line.value(R::RstReceived));
    out.add(' ');
    out.paddedField("rst_sent", line.value(R::RstSent));
    out.add(" <State:0> ");
    out.paddedField("SIG", line.value(R::ReferenceField));
    out.add(' ');
    out.paddedField("SIG_INFO", line.value(R::SiteName));
    out.add(' ');
    out.field("qsl_rcvd", flag(line.at(R::QslReceivedColumn)));
    out.field("qsl_sent", flag(line.at(R::QslSentColumn)));
    out.add(" <eor>");
    text += out.text();
}

// The identification of the program, as standard header fields other programs read.
std::string programLine()
{
    const std::string_view revision = columns::trimBlanks(version::Revision_Programme);
    return field("PROGRAMID", "QOR_ZUZ") + ' ' + field("PROGRAMVERSION", revision);
}

} // namespace

std::string AdifExport::fileName(std::string_view callsign, const DateTime& localDate)
{
    char date[32];
    std::snprintf(date, sizeof date, "%02d_%02d_%04d", localDate.day, localDate.month,
                  localDate.year);
    return std::string(callsign) + "_ZUZ_" + date + ".adi";
}

std::vector<std::string> AdifExport::headerLines(std::string_view callsign, Language language)
{
    const std::string title =
        fill(windows1252::fromUtf8(text(TextId::AdifTitle, language)), {callsign});
    return {title, "", programLine(), "", "", "<eoh>"};
}

AdifExport::Result AdifExport::exportLog(const LogFile& log, const std::filesystem::path& directory,
                                         std::string_view fileName, std::string_view callsign,
                                         Language language)
{
    if (!log.exists())
        return {Outcome::LogMissing, std::nullopt};
    const auto content = log.readContent();
    if (!content)
        return {Outcome::LogUnreadable, content.error()};
    textfile::FileReplacement adif(directory / fileName);
    for (const auto& line : headerLines(callsign, language)) {
        adif.text() += line;
        adif.text() += textfile::LineEnd;
    }
    for (const auto line : textfile::splitLineViews(*content)) {
        appendRecord(adif.text(), line);
        adif.text() += textfile::LineEnd;
        adif.handOnIfFull();
    }
    if (const auto written = adif.finishWrite(); !written)
        return {Outcome::Unwritable, written.error()};
    return {Outcome::Done, std::nullopt};
}

} // namespace zuz

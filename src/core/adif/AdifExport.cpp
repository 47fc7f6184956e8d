#include "adif/AdifExport.h"

#include "adif/AdifBands.h"
#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "help/VersionHistory.h"
#include "log/LogLineWriter.h"
#include "log/QsoRecord.h"
#include "texts/Texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <iterator>

namespace zuz {
namespace {

constexpr std::string_view TemporaryName = "Temporaire.txt";

// The text of one record, built in a fixed buffer: every value comes from a column of at
// most 60 characters, so a record is short and bounded, and building it apart before one
// append costs far less than growing the whole file's text piece by piece.
class RecordText {
public:
    void add(std::string_view text)
    {
        std::copy(text.begin(), text.end(), m_buffer.begin() + std::ptrdiff_t(m_size));
        m_size += text.size();
    }

    void add(char c) { m_buffer[m_size++] = c; }

    // The tag, ":", the length of the value, ">", the value.
    void field(std::string_view tag, std::string_view value)
    {
        add('<');
        add(tag);
        add(':');
        const auto end =
            std::to_chars(m_buffer.data() + m_size, m_buffer.data() + m_buffer.size(), value.size())
                .ptr;
        m_size = std::size_t(end - m_buffer.data());
        add('>');
        add(value);
    }

    std::string_view text() const { return {m_buffer.data(), m_size}; }

private:
    std::array<char, 512> m_buffer;
    std::size_t m_size = 0;
};

std::string field(std::string_view tag, std::string_view value)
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

// dd/mm/yy to 20yymmdd; the century is always 20.
std::string adifDate(std::string_view date)
{
    if (date.empty())
        return {};
    std::string out = "20";
    out += lastTwo(date);
    out += part(date, 3, 2);
    out += part(date, 0, 2);
    return out;
}

// hh:mm to hhmm.
std::string adifTime(std::string_view time)
{
    if (time.empty())
        return {};
    std::string out(part(time, 0, 2));
    out += lastTwo(time);
    return out;
}

std::string_view flag(char mark)
{
    return mark == '*' ? "Y" : "N";
}

void appendRecord(std::string& text, std::string_view logLine)
{
    const auto value = [&](QsoRecord::Column column) {
        return LogLineWriter::trimmedField(logLine, column);
    };
    RecordText out;
    out.field("call", value(QsoRecord::Callsign));
    out.add(' ');
    out.field("band", AdifBands::adifBand(value(QsoRecord::Band)));
    out.add(' ');
    out.field("mode", value(QsoRecord::Mode));
    out.add(' ');
    out.field("qso_date", adifDate(value(QsoRecord::Date)));
    out.add(' ');
    out.field("time_on", adifTime(value(QsoRecord::Time)));
    out.add(' ');
    out.field("rst_rcvd", value(QsoRecord::RstReceived));
    out.add(' ');
    out.field("rst_sent", value(QsoRecord::RstSent));
    out.add(" <State:0> ");
    out.field("SIG", value(QsoRecord::ReferenceField));
    out.add(' ');
    out.field("SIG_INFO", value(QsoRecord::SiteName));
    out.add(' ');
    out.field("qsl_rcvd", flag(columns::at(logLine, QsoRecord::QslReceivedColumn)));
    out.field("qsl_sent", flag(columns::at(logLine, QsoRecord::QslSentColumn)));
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
    const std::string title = windows1252::fromUtf8(text(TextId::AdifTitleStart, language)) +
                              std::string(callsign) +
                              windows1252::fromUtf8(text(TextId::AdifTitleEnd, language));
    return {title, "", programLine(), "", "", "<eoh>"};
}

std::string AdifExport::ADIF_SP(std::string_view logLine)
{
    std::string record;
    appendRecord(record, logLine);
    return record;
}

AdifExport::Outcome AdifExport::exportLog(const LogFile& log,
                                          const std::filesystem::path& directory,
                                          std::string_view fileName, std::string_view callsign,
                                          Language language)
{
    if (!log.exists())
        return Outcome::LogMissing;
    const auto content = log.readContent();
    if (!content)
        return Outcome::LogUnreadable;
    const auto logLines = textfile::splitLineViews(*content);
    std::string adif;
    // A record takes about twice its log line.
    adif.reserve(content->size() * 2);
    for (const auto& line : headerLines(callsign, language)) {
        adif += line;
        adif += textfile::LineEnd;
    }
    for (const auto line : logLines) {
        appendRecord(adif, line);
        adif += textfile::LineEnd;
    }
    const bool written =
        textfile::writeAtomically(directory / fileName, directory / TemporaryName, adif);
    return written ? Outcome::Done : Outcome::Unwritable;
}

} // namespace zuz

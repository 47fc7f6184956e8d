#include "adif/AdifExport.h"

#include "adif/AdifBands.h"
#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "help/VersionHistory.h"
#include "log/QsoRecord.h"
#include "texts/Texts.h"

#include <cstdio>

namespace zuz {
namespace {

constexpr std::string_view TemporaryName = "Temporaire.txt";

// One field: the tag, ":", the length of the value, ">", the value.
std::string field(std::string_view tag, std::string_view value)
{
    std::string out = "<";
    out += tag;
    out += ':';
    out += std::to_string(value.size());
    out += '>';
    out += value;
    return out;
}

std::string trimmedField(std::string_view logLine, QsoRecord::Column column)
{
    return std::string(columns::trimBlanks(QsoRecord::field(logLine, column)));
}

std::string_view part(std::string_view text, std::size_t start, std::size_t length)
{
    return start < text.size() ? text.substr(start, length) : std::string_view{};
}

// dd/mm/yy to 20yymmdd; the century is always 20.
std::string adifDate(std::string_view date)
{
    if (date.empty())
        return {};
    const std::string_view year = date.size() >= 2 ? date.substr(date.size() - 2) : date;
    return "20" + std::string(year) + std::string(part(date, 3, 2)) + std::string(part(date, 0, 2));
}

// hh:mm to hhmm.
std::string adifTime(std::string_view time)
{
    if (time.empty())
        return {};
    const std::string_view minutes = time.size() >= 2 ? time.substr(time.size() - 2) : time;
    return std::string(part(time, 0, 2)) + std::string(minutes);
}

std::string_view flag(char mark)
{
    return mark == '*' ? "Y" : "N";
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
    const std::string band = trimmedField(logLine, QsoRecord::Band);
    std::string record;
    record.reserve(256);
    record += field("call", trimmedField(logLine, QsoRecord::Callsign)) + ' ';
    record += field("band", AdifBands::adifBand(band)) + ' ';
    record += field("mode", trimmedField(logLine, QsoRecord::Mode)) + ' ';
    record += field("qso_date", adifDate(trimmedField(logLine, QsoRecord::Date))) + ' ';
    record += field("time_on", adifTime(trimmedField(logLine, QsoRecord::Time))) + ' ';
    record += field("rst_rcvd", trimmedField(logLine, QsoRecord::RstReceived)) + ' ';
    record += field("rst_sent", trimmedField(logLine, QsoRecord::RstSent)) + ' ';
    record += "<State:0> ";
    record += field("SIG", trimmedField(logLine, QsoRecord::ReferenceField)) + ' ';
    record += field("SIG_INFO", trimmedField(logLine, QsoRecord::SiteName)) + ' ';
    record += field("qsl_rcvd", flag(columns::at(logLine, QsoRecord::QslReceivedColumn)));
    record += field("qsl_sent", flag(columns::at(logLine, QsoRecord::QslSentColumn)));
    record += " <eor>";
    return record;
}

AdifExport::Outcome AdifExport::exportLog(const LogFile& log,
                                          const std::filesystem::path& directory,
                                          std::string_view fileName, std::string_view callsign,
                                          Language language)
{
    if (!log.exists())
        return Outcome::LogMissing;
    const auto logLines = log.readLines();
    if (!logLines)
        return Outcome::LogUnreadable;
    std::vector<std::string> lines = headerLines(callsign, language);
    lines.reserve(lines.size() + logLines->size());
    for (const auto& line : *logLines)
        lines.push_back(ADIF_SP(line));
    const bool written =
        textfile::replaceAtomically(directory / fileName, directory / TemporaryName, lines);
    return written ? Outcome::Done : Outcome::Unwritable;
}

} // namespace zuz

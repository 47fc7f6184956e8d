/*
 * Turns log lines into standard ADIF text. `exportLog` reads the whole log, keeps the lines the
 * `Selection` accepts, and writes `header` followed by one `record` per kept line into a
 * replacement of the target file. The replacement is committed only when at least one record was
 * written. Each field goes through `addField`, so a field whose converted value is empty never
 * appears. Dates, times, modes and reports are reshaped by small helpers that return an empty
 * value for anything they cannot read.
 */
#include "core/adif/StandardAdifExport.h"

#include "core/adif/AdifBands.h"
#include "core/common/FixedColumns.h"
#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/help/VersionHistory.h"
#include "core/log/DateTimeKey.h"
#include "core/log/LogDate.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"

#include <algorithm>
#include <cstdio>

namespace zuz {
namespace {

constexpr std::string_view AdifVersion = "3.1.4";
constexpr std::string_view AwardName = "ZUZ";
constexpr std::string_view Eol = "\r\n";

// The column is trimmed of blanks before it is converted from Windows-1252 to UTF-8, so padding in
// the fixed-width log never reaches the file.
std::string value(std::string_view logLine, QsoRecord::Column column)
{
    return windows1252::toUtf8(columns::trimBlanks(QsoRecord::field(logLine, column)));
}

// The declared length is `text.size()`, a count of bytes of the UTF-8 value. An empty value writes
// nothing, and this is how unknown or unreadable values are left out. Each field is followed by a
// blank.
void addField(std::string& out, std::string_view name, std::string_view text)
{
    if (text.empty())
        return;
    out += '<';
    out += name;
    out += ':';
    out += std::to_string(text.size());
    out += '>';
    out += text;
    out += ' ';
}

// DD/MM/YY to YYYYMMDD, the century as the sort takes it; empty when not a date.
std::string qsoDate(std::string_view date)
{
    // `dateTimeKey` rejects a date that names no day. The size check makes sure positions 0, 3 and
    // 6 hold DD, MM and YY.
    const auto key = dateTimeKey(date, "00:00", CenturyPivot::Sort);
    if (!key || date.size() != 8)
        return {};
    const int yy = (date[6] - '0') * 10 + (date[7] - '0');
    const int century = yy >= int(CenturyPivot::Sort) ? 19 : 20;
    char text[9];
    // The output is century, YY, MM, DD: with century 20, "05/03/24" gives "20240305".
    std::snprintf(text, sizeof text, "%02d%.2s%.2s%.2s", century, date.data() + 6, date.data() + 3,
                  date.data());
    return text;
}

// HH:MM to HHMM; empty when not a time.
std::string timeOn(std::string_view time)
{
    // Only the four digits are checked, so the separator at position 2 may be any character.
    if (time.size() != 5 || !columns::isDigit(time[0]) || !columns::isDigit(time[1]) ||
        !columns::isDigit(time[3]) || !columns::isDigit(time[4]))
        return {};
    return std::string(time.substr(0, 2)) + std::string(time.substr(3, 2));
}

// The mode and submode as ADIF spells them: TTY is RTTY, FT4 a submode of MFSK; an
// unknown mode ("XXX") is left out.
std::pair<std::string_view, std::string_view> adifMode(std::string_view mode)
{
    if (mode == "TTY")
        return {"RTTY", {}};
    if (mode == "FT4")
        return {"MFSK", "FT4"};
    if (mode == "XXX")
        return {};
    return {mode, {}};
}

// A report as ADIF takes it: the import's mark of a report it was not given ("XX") is
// left out, as no report was made.
std::string report(std::string_view logLine, QsoRecord::Column column)
{
    std::string written = value(logLine, column);
    return written == "XX" ? std::string() : written;
}

// `column` counts from 1. A line too short to reach it reads as "N", the same as any character
// other than "*".
std::string_view qsl(std::string_view logLine, std::size_t column)
{
    return logLine.size() >= column && logLine[column - 1] == '*' ? "Y" : "N";
}

std::string twoDigits(int number)
{
    // Adding 100 before the second modulo keeps negative numbers in 0..99, so -3 gives "97". Month
    // 7 gives "07", and a year 2024 would give "24".
    const int kept = ((number % 100) + 100) % 100;
    return {char('0' + kept / 10), char('0' + kept % 10)};
}

} // namespace

bool StandardAdifExport::Selection::selects(std::string_view logLine) const
{
    if (reference) {
        const std::string field = QsoRecord::field(logLine, QsoRecord::ReferenceField);
        if (!Reference::sameSite(columns::trimBlanks(field), *reference))
            return false;
    }
    if (since) {
        // Both sides are keyed at "00:00", so only the day counts. A contact on the first day
        // itself is kept, because equal keys are not less.
        const auto from = dateTimeKey(*since, "00:00", CenturyPivot::Sort);
        const auto at =
            dateTimeKey(QsoRecord::field(logLine, QsoRecord::Date), "00:00", CenturyPivot::Sort);
        if (!from || !at || *at < *from)
            return false;
    }
    return true;
}

std::optional<StandardAdifExport::Selection::Fault> StandardAdifExport::Selection::fault() const
{
    if (since) {
        switch (checkLogDate(*since)) {
        case LogDate::Valid:
            break;
        case LogDate::Malformed:
            return Fault::Since;
        case LogDate::Impossible:
            return Fault::ImpossibleSince;
        }
    }
    if (reference && !Reference::isAwardReference(*reference))
        return Fault::Reference;
    return std::nullopt;
}

std::optional<TextId> StandardAdifExport::Selection::refusal() const
{
    const auto found = fault();
    if (!found)
        return std::nullopt;
    switch (*found) {
    case Fault::Since:
        return TextId::UploadDateRefused;
    case Fault::ImpossibleSince:
        return TextId::DateImpossible;
    case Fault::Reference:
        return TextId::UploadReferenceRefused;
    }
    // This is reached only if `Fault` holds a value that no case names.
    return TextId::UploadDateRefused;
}

std::string StandardAdifExport::fileName(std::string_view callsign, const DateTime& localDate,
                                         const Selection& selection)
{
    char date[32];
    std::snprintf(date, sizeof date, "%02d_%02d_%04d", localDate.day, localDate.month,
                  localDate.year);
    std::string name = std::string(callsign) + "_ZUZ_ADIF3_" + date;
    if (selection.reference)
        name += "_" + Reference::NormaliseReference(*selection.reference);
    if (selection.since) {
        // DD/MM/YY as the selection reads it, the century included.
        const std::string day = qsoDate(*selection.since);
        // `qsoDate` gives YYYYMMDD, so its slices read DD, MM, YYYY: "05/03/24" becomes
        // "_since_05_03_2024" when the century is 20. A date it cannot read adds nothing.
        if (day.size() == 8)
            name += "_since_" + day.substr(6, 2) + "_" + day.substr(4, 2) + "_" + day.substr(0, 4);
    }
    return name + ".adi";
}

std::string StandardAdifExport::header(const DateTime& utcNow)
{
    // The year is written whole; every other part is kept to two digits.
    const std::string created = std::to_string(utcNow.year) + twoDigits(utcNow.month) +
                                twoDigits(utcNow.day) + ' ' + twoDigits(utcNow.hour) +
                                twoDigits(utcNow.minute) + twoDigits(utcNow.second);
    std::string out = "ADIF export of QOR_ZUZ";
    out += Eol;
    addField(out, "ADIF_VER", AdifVersion);
    addField(out, "PROGRAMID", "QOR_ZUZ");
    addField(out, "PROGRAMVERSION", columns::trimBlanks(version::Revision_Programme));
    addField(out, "CREATED_TIMESTAMP", created);
    out += "<EOH>";
    out += Eol;
    return out;
}

std::string StandardAdifExport::record(std::string_view logLine, std::string_view stationCallsign)
{
    using R = QsoRecord;
    std::string station(stationCallsign);
    // The log stores "/" as "_". The slash is put back before the value is converted to UTF-8.
    std::replace(station.begin(), station.end(), '_', '/');
    const std::string logMode = value(logLine, R::Mode);
    // `submode` is empty except for FT4, so `addField` drops SUBMODE for every other mode.
    const auto [mode, submode] = adifMode(logMode);
    std::string out;
    addField(out, "CALL", value(logLine, R::Callsign));
    addField(out, "QSO_DATE", qsoDate(QsoRecord::field(logLine, R::Date)));
    addField(out, "TIME_ON", timeOn(QsoRecord::field(logLine, R::Time)));
    addField(out, "BAND", AdifBands::adifBand(value(logLine, R::Band)));
    addField(out, "MODE", mode);
    addField(out, "SUBMODE", submode);
    addField(out, "RST_SENT", report(logLine, R::RstSent));
    addField(out, "RST_RCVD", report(logLine, R::RstReceived));
    addField(out, "QSL_SENT", qsl(logLine, R::QslSentColumn));
    addField(out, "QSL_RCVD", qsl(logLine, R::QslReceivedColumn));
    addField(out, "SIG", AwardName);
    // The award's lists know a site by its four-digit number: "VKFF-113" is "VKFF-0113".
    addField(out, "SIG_INFO", Reference::NormaliseReference(value(logLine, R::ReferenceField)));
    addField(out, "STATION_CALLSIGN", windows1252::toUtf8(station));
    out += "<EOR>";
    out += Eol;
    return out;
}

StandardAdifExport::Result StandardAdifExport::exportLog(const LogFile& log,
                                                         const std::filesystem::path& target,
                                                         std::string_view stationCallsign,
                                                         const DateTime& utcNow,
                                                         const Selection& selection)
{
    if (!log.exists())
        return {Outcome::LogMissing, 0, std::nullopt};
    const auto content = log.readContent();
    if (!content)
        return {Outcome::LogUnreadable, 0, content.error()};
    // The header is written before anything is known about the records, but it only lands in
    // `target` through `finishWrite`.
    textfile::FileReplacement adif(target);
    adif.write(header(utcNow));
    std::size_t written = 0;
    for (const auto line : textfile::splitLineViews(*content)) {
        // Empty lines, such as the one after a final CR LF, are skipped.
        if (line.empty() || !selection.selects(line))
            continue;
        adif.write(record(line, stationCallsign));
        ++written;
    }
    // Returning before `finishWrite` leaves any existing file at `target` as it was.
    if (written == 0)
        return {Outcome::NothingSelected, 0, std::nullopt}; // the replacement is abandoned
    if (const auto done = adif.finishWrite(); !done)
        return {Outcome::Unwritable, 0, done.error()};
    return {Outcome::Done, written, std::nullopt};
}

} // namespace zuz

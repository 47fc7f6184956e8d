#include "adif/AdifImport.h"

#include "adif/AdifBands.h"
#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "log/LogSort.h"
#include "log/QsoRecord.h"
#include "sites/SiteNameBatch.h"

#include <algorithm>

namespace zuz {
namespace {

constexpr std::string_view DefaultDate = "01/01/00";
constexpr std::string_view DefaultTime = "00:00";
constexpr std::string_view DefaultCallsign = "FXXXX";
constexpr std::string_view DefaultBand = "1.8 Mhz";
constexpr std::string_view UnknownMode = "XXX";
constexpr std::string_view UnknownReport = "XX";
constexpr std::size_t ProgressSteps = 100;

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), columns::isDigit);
}

bool isLetterOrDigit(char c)
{
    return columns::isDigit(c) || (c >= 'A' && c <= 'Z');
}

// The values of one record as the log takes them: in the code page, control characters
// blanked, trimmed, in capitals. The first field of a name counts.
class RecordValues {
public:
    RecordValues(const std::vector<AdifReader::Field>& fields, bool utf8)
        : m_fields(fields)
        , m_utf8(utf8)
    {
    }

    // The value of the field, empty when absent.
    std::string operator[](std::string_view name) const
    {
        for (const auto& field : m_fields) {
            if (AdifReader::sameName(field.name, name))
                return clean(field.value);
        }
        return {};
    }

    // The first award reference among the fields "..._REF" that are not the operator's own.
    std::string awardReferenceField() const
    {
        for (const auto& field : m_fields) {
            if (!isReferenceField(field.name))
                continue;
            std::string value = clean(field.value);
            if (AdifImport::isAwardReference(value))
                return value;
        }
        return {};
    }

private:
    static bool isReferenceField(std::string_view name)
    {
        return name.size() > 4 && AdifReader::sameName(name.substr(name.size() - 4), "_REF") &&
               !AdifReader::sameName(name.substr(0, 3), "MY_");
    }

    std::string clean(std::string_view value) const
    {
        std::string bytes = m_utf8 ? windows1252::fromUtf8(value) : std::string(value);
        std::replace_if(
            bytes.begin(), bytes.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
        return windows1252::toUpper(columns::trimBlanks(bytes));
    }

    const std::vector<AdifReader::Field>& m_fields;
    bool m_utf8;
};

struct Site {
    std::string reference;
    std::string name;
    bool lookUp = false;
};

std::optional<Site> siteOf(const RecordValues& values)
{
    const std::string sig = values["SIG"];
    const std::string sigInfo = values["SIG_INFO"];
    Site site;
    if (sig.find('-') != std::string::npos) {
        site = {sig, sigInfo, sigInfo.empty()};
    } else if (AdifImport::isAwardReference(sigInfo)) {
        site = {sigInfo, {}, true};
    } else {
        site = {values.awardReferenceField(), {}, true};
    }
    if (!AdifImport::isAwardReference(site.reference))
        return std::nullopt;
    return site;
}

std::string dateOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string date = values["QSO_DATE"];
    if (date.size() != 8 || !allDigits(date)) {
        defaults.push_back(TextId::AdifDateMissing);
        return std::string(DefaultDate);
    }
    return date.substr(6, 2) + '/' + date.substr(4, 2) + '/' + date.substr(2, 2);
}

std::string timeOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string time = values["TIME_ON"];
    if (time.size() < 4 || !allDigits(std::string_view(time).substr(0, 4))) {
        defaults.push_back(TextId::AdifTimeMissing);
        return std::string(DefaultTime);
    }
    return time.substr(0, 2) + ':' + time.substr(2, 2);
}

std::string callsignOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    std::string callsign = values["CALL"];
    if (callsign.empty()) {
        defaults.push_back(TextId::AdifCallsignMissing);
        return std::string(DefaultCallsign);
    }
    return callsign;
}

// The band name, else the whole megahertz of the frequency (its first five characters
// up to the decimal point: 14.074 gives 14, 144.300 gives 144).
std::string bandOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    std::string text = values["BAND"];
    if (text.empty()) {
        text = values["FREQ"].substr(0, 5);
        text = text.substr(0, text.find('.'));
    }
    const auto label = AdifBands::logBand(text);
    if (!label) {
        defaults.push_back(TextId::AdifBandMissing);
        return std::string(DefaultBand);
    }
    return std::string(*label);
}

std::string modeOf(const RecordValues& values)
{
    const std::string mode = values["MODE"];
    return mode == "SSB" || mode == "CW" ? mode : std::string(UnknownMode);
}

std::string reportOf(const RecordValues& values, std::string_view name)
{
    const std::string report = values[name];
    return report.empty() ? std::string(UnknownReport) : report;
}

char received(const RecordValues& values)
{
    return values["QSL_RCVD"] == "Y" ? '*' : ' ';
}

char sent(const RecordValues& values)
{
    return values["QSL_SENT"].starts_with('Y') ? '*' : ' ';
}

// Passes the progress of the reading on at every hundredth of the text, not at every
// record: a window redrawn 100,000 times would take longer than the import.
class ProgressReport {
public:
    ProgressReport(const AdifImport::Progress& progress, std::size_t total)
        : m_progress(progress)
        , m_total(total)
        , m_step(std::max<std::size_t>(1, total / ProgressSteps))
    {
    }

    // False when the caller asks to stop.
    bool at(std::size_t done)
    {
        if (!m_progress || (done < m_next && done < m_total))
            return true;
        m_next = done + m_step;
        return m_progress(done, m_total);
    }

private:
    const AdifImport::Progress& m_progress;
    std::size_t m_total;
    std::size_t m_step;
    std::size_t m_next = 0;
};

// Writes the names found into the lines whose record gave none.
void fillSiteNames(std::vector<std::string>& lines,
                   const std::vector<std::pair<std::size_t, std::string>>& wanted,
                   const SiteList& sites)
{
    SiteNameBatch names;
    for (const auto& [line, reference] : wanted)
        names.want(reference);
    // A missing list leaves the names blank, as the names are optional.
    names.lookUp(sites);
    constexpr QsoRecord::Column column = QsoRecord::SiteName;
    for (const auto& [line, reference] : wanted) {
        const std::string name = windows1252::toUpper(names.name(reference).value_or(""));
        lines[line].replace(column.start - 1, column.width, columns::fit(name, column.width));
    }
}

} // namespace

bool AdifImport::isAwardReference(std::string_view text)
{
    const auto dash = text.find('-');
    if (dash == std::string_view::npos)
        return false;
    const std::string_view prefix = text.substr(0, dash);
    const std::string_view number = text.substr(dash + 1);
    return prefix.size() >= 3 && prefix.size() <= 5 && prefix.ends_with("FF") &&
           std::all_of(prefix.begin(), prefix.end(), isLetterOrDigit) && number.size() <= 4 &&
           allDigits(number);
}

std::optional<AdifImport::Contact> AdifImport::convert(const std::vector<AdifReader::Field>& fields,
                                                       bool utf8)
{
    const RecordValues values(fields, utf8);
    const auto site = siteOf(values);
    if (!site)
        return std::nullopt;
    Contact contact;
    QsoRecord r;
    r.filler = " ZUZ ";
    r.date = dateOf(values, contact.defaults);
    r.time = timeOf(values, contact.defaults);
    r.callsign = callsignOf(values, contact.defaults);
    r.mode = modeOf(values);
    r.rstSent = reportOf(values, "RST_SENT");
    r.rstReceived = reportOf(values, "RST_RCVD");
    r.band = bandOf(values, contact.defaults);
    r.qslReceived = received(values);
    r.qslSent = sent(values);
    r.reference = site->reference;
    r.siteName = site->name;
    if (site->lookUp)
        contact.siteToLookUp = site->reference;
    contact.line = r.toLine();
    return contact;
}

AdifImport::Conversion AdifImport::convertText(std::string_view text, const SiteList& sites,
                                               const DefaultUsed& defaultUsed,
                                               const Progress& progress)
{
    AdifReader reader(text);
    ProgressReport report(progress, reader.size());
    Conversion result;
    std::vector<std::pair<std::size_t, std::string>> wanted;
    std::vector<AdifReader::Field> fields;
    while (reader.next(fields)) {
        ++result.records;
        auto contact = convert(fields, reader.isUtf8());
        if (!contact) {
            ++result.refused;
        } else {
            for (const TextId message : contact->defaults) {
                if (defaultUsed)
                    defaultUsed(message);
            }
            if (!contact->siteToLookUp.empty())
                wanted.emplace_back(result.lines.size(), std::move(contact->siteToLookUp));
            result.lines.push_back(std::move(contact->line));
        }
        if (!report.at(reader.position())) {
            result.cancelled = true;
            return result;
        }
    }
    fillSiteNames(result.lines, wanted, sites);
    result.cancelled = !report.at(reader.size());
    return result;
}

AdifImport::Report AdifImport::importFile(const std::filesystem::path& file, const LogFile& log,
                                          const SiteList& sites, const DefaultUsed& defaultUsed,
                                          const Progress& progress)
{
    Report report;
    const auto text = textfile::readAll(file);
    if (!text) {
        report.outcome = Outcome::FileUnreadable;
        return report;
    }
    auto lines = log.readLines();
    if (!lines) {
        report.outcome = Outcome::LogUnreadable;
        return report;
    }
    Conversion conversion = convertText(*text, sites, defaultUsed, progress);
    report.records = conversion.records;
    report.refused = conversion.refused;
    if (conversion.cancelled || conversion.records == 0) {
        report.outcome = conversion.cancelled ? Outcome::Cancelled : Outcome::NoRecord;
        return report;
    }
    report.imported = conversion.lines.size();
    lines->insert(lines->end(), std::make_move_iterator(conversion.lines.begin()),
                  std::make_move_iterator(conversion.lines.end()));
    if (log.rewrite(LogSort::sortedLines(*lines)) != LogChange::Done)
        report.outcome = Outcome::LogUnwritable;
    return report;
}

} // namespace zuz

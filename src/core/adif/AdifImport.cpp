#include "adif/AdifImport.h"

#include "adif/AdifBands.h"
#include "common/FixedColumns.h"
#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "log/LogLineWriter.h"
#include "log/LogSort.h"
#include "log/QsoRecord.h"
#include "sites/SiteNameBatch.h"

#include <algorithm>
#include <array>
#include <iterator>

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

// The fields the conversion reads.
enum Slot {
    QsoDate,
    TimeOn,
    Call,
    Mode,
    RstSent,
    RstRcvd,
    Band,
    Freq,
    QslRcvd,
    QslSent,
    Sig,
    SigInfo
};
constexpr std::string_view SlotNames[] = {"QSO_DATE", "TIME_ON",  "CALL", "MODE",
                                          "RST_SENT", "RST_RCVD", "BAND", "FREQ",
                                          "QSL_RCVD", "QSL_SENT", "SIG",  "SIG_INFO"};
constexpr std::size_t SlotCount = std::size(SlotNames);

// The values of one record as the log takes them: in the code page, control characters
// blanked, trimmed, in capitals. The first field of a name counts.
class RecordValues {
public:
    RecordValues(const std::vector<AdifReader::Field>& fields, bool utf8)
        : m_fields(fields)
        , m_utf8(utf8)
    {
        for (const auto& field : fields) {
            for (std::size_t slot = 0; slot < SlotCount; ++slot) {
                if (!m_found[slot] && field.name.size() == SlotNames[slot].size() &&
                    AdifReader::sameName(field.name, SlotNames[slot])) {
                    m_values[slot] = field.value;
                    m_found[slot] = true;
                    break;
                }
            }
        }
    }

    // The value of the field, empty when absent.
    std::string operator[](Slot slot) const { return clean(m_values[slot]); }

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

    static bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

    std::string clean(std::string_view value) const
    {
        // Blanks and control characters around the value go first, so that only what
        // the log keeps is converted.
        const auto kept = [](char c) {
            return c != ' ' && !isControl(c);
        };
        const auto first = std::find_if(value.begin(), value.end(), kept);
        const auto last = std::find_if(value.rbegin(), value.rend(), kept).base();
        if (first >= last)
            return {};
        const std::string_view trimmed(&*first, std::size_t(last - first));
        std::string bytes = windows1252::toUpper(m_utf8 ? windows1252::fromUtf8(trimmed) : trimmed);
        std::replace_if(bytes.begin(), bytes.end(), isControl, ' ');
        return bytes;
    }

    const std::vector<AdifReader::Field>& m_fields;
    bool m_utf8;
    std::array<std::string_view, SlotCount> m_values{};
    std::array<bool, SlotCount> m_found{};
};

struct Site {
    std::string reference;
    std::string name;
    bool lookUp = false;
};

std::optional<Site> siteOf(const RecordValues& values)
{
    std::string sig = values[Sig];
    std::string sigInfo = values[SigInfo];
    Site site;
    if (sig.find('-') != std::string::npos) {
        const bool lookUp = sigInfo.empty();
        site = {std::move(sig), std::move(sigInfo), lookUp};
    } else if (AdifImport::isAwardReference(sigInfo)) {
        site = {std::move(sigInfo), {}, true};
    } else {
        site = {values.awardReferenceField(), {}, true};
    }
    if (!AdifImport::isAwardReference(site.reference))
        return std::nullopt;
    return site;
}
std::string dateOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string date = values[QsoDate];
    if (date.size() != 8 || !allDigits(date)) {
        defaults.push_back(TextId::AdifDateMissing);
        return std::string(DefaultDate);
    }
    const char written[] = {date[6], date[7], '/', date[4], date[5], '/', date[2], date[3]};
    return std::string(written, sizeof written);
}

std::string timeOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string time = values[TimeOn];
    if (time.size() < 4 || !allDigits(std::string_view(time).substr(0, 4))) {
        defaults.push_back(TextId::AdifTimeMissing);
        return std::string(DefaultTime);
    }
    const char written[] = {time[0], time[1], ':', time[2], time[3]};
    return std::string(written, sizeof written);
}

std::string callsignOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    std::string callsign = values[Call];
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
    std::string text = values[Band];
    if (text.empty()) {
        text = values[Freq].substr(0, 5);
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
    const std::string mode = values[Mode];
    return mode == "SSB" || mode == "CW" ? mode : std::string(UnknownMode);
}

std::string reportOf(const RecordValues& values, Slot slot)
{
    const std::string report = values[slot];
    return report.empty() ? std::string(UnknownReport) : report;
}

char received(const RecordValues& values)
{
    return values[QslRcvd] == "Y" ? '*' : ' ';
}

char sent(const RecordValues& values)
{
    return values[QslSent].starts_with('Y') ? '*' : ' ';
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

// Writes the names found into the lines whose record gave none; each wanted line is
// given by the offset where it starts in the text.
void fillSiteNames(std::string& text,
                   const std::vector<std::pair<std::size_t, std::string>>& wanted,
                   const SiteList& sites)
{
    SiteNameBatch names;
    std::vector<SiteNameBatch::Handle> handles;
    handles.reserve(wanted.size());
    for (const auto& [line, reference] : wanted)
        handles.push_back(names.want(reference));
    // A missing list leaves the names blank, as the names are optional.
    names.lookUp(sites);
    constexpr QsoRecord::Column column = QsoRecord::SiteName;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        text.replace(wanted[i].first + column.start - 1, column.width,
                     columns::fit(names.name(handles[i]).value_or(""), column.width));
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
                                                       bool utf8, std::string& text)
{
    const RecordValues values(fields, utf8);
    const auto site = siteOf(values);
    if (!site)
        return std::nullopt;
    Contact contact;
    const std::string date = dateOf(values, contact.defaults);
    const std::string time = timeOf(values, contact.defaults);
    const std::string callsign = callsignOf(values, contact.defaults);
    const std::string band = bandOf(values, contact.defaults);
    if (site->lookUp)
        contact.siteToLookUp = site->reference;

    LogLineWriter line(text);
    line.put(QsoRecord::Callsign, callsign);
    line.put(QsoRecord::Filler, " ZUZ ");
    line.put(QsoRecord::ReferenceField, site->reference);
    line.put(QsoRecord::Date, date);
    line.put(QsoRecord::Time, time);
    line.put(QsoRecord::Mode, modeOf(values));
    line.put(QsoRecord::Band, band);
    line.put(QsoRecord::RstReceived, reportOf(values, RstRcvd));
    line.put(QsoRecord::RstSent, reportOf(values, RstSent));
    line.put(QsoRecord::SiteName, site->name);
    line.put(QsoRecord::QslReceivedColumn, received(values));
    line.put(QsoRecord::QslSentColumn, sent(values));
    line.end();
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
        const std::size_t lineStart = result.text.size();
        auto contact = convert(fields, reader.isUtf8(), result.text);
        if (!contact) {
            ++result.refused;
        } else {
            ++result.imported;
            for (const TextId message : contact->defaults) {
                if (defaultUsed)
                    defaultUsed(message);
            }
            if (!contact->siteToLookUp.empty())
                wanted.emplace_back(lineStart, std::move(contact->siteToLookUp));
        }
        if (!report.at(reader.position())) {
            result.cancelled = true;
            return result;
        }
    }
    fillSiteNames(result.text, wanted, sites);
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
    const auto logContent = log.readContent();
    if (!logContent) {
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
    report.imported = conversion.imported;
    auto lines = textfile::splitLineViews(*logContent);
    const auto imported = textfile::splitLineViews(conversion.text);
    lines.insert(lines.end(), imported.begin(), imported.end());
    if (LogSort::writeSortedLog(log, lines, *logContent) != LogChange::Done)
        report.outcome = Outcome::LogUnwritable;
    return report;
}

} // namespace zuz

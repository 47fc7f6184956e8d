#include "core/adif/AdifImport.h"

#include "core/adif/AdifBands.h"
#include "core/common/FixedColumns.h"
#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/log/LogLineWriter.h"
#include "core/log/LogSort.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/sites/SiteNameBatch.h"
#include "core/texts/Placeholders.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

// The defaults in the order a record is converted, which is the order they are told.
constexpr TextId DefaultMessages[] = {TextId::AdifDateMissing, TextId::AdifTimeMissing,
                                      TextId::AdifCallsignMissing, TextId::AdifBandMissing};

// Counts the contacts that took each default.
class DefaultTally {
public:
    void add(TextId message)
    {
        const auto found =
            std::find(std::begin(DefaultMessages), std::end(DefaultMessages), message);
        if (found != std::end(DefaultMessages))
            ++m_counts[std::size_t(found - std::begin(DefaultMessages))];
    }

    AdifImport::DefaultCounts counts() const
    {
        AdifImport::DefaultCounts used;
        for (std::size_t i = 0; i < std::size(DefaultMessages); ++i) {
            if (m_counts[i] > 0)
                used.push_back({DefaultMessages[i], m_counts[i]});
        }
        return used;
    }

private:
    std::array<std::size_t, std::size(DefaultMessages)> m_counts{};
};

bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), columns::isDigit);
}

// The fields the conversion reads.
enum Slot {
    QsoDate,
    TimeOn,
    Call,
    Mode,
    Submode,
    RstSent,
    RstRcvd,
    Band,
    Freq,
    QslRcvd,
    QslSent,
    Sig,
    SigInfo
};
constexpr std::string_view SlotNames[] = {"QSO_DATE", "TIME_ON",  "CALL",    "MODE", "SUBMODE",
                                          "RST_SENT", "RST_RCVD", "BAND",    "FREQ", "QSL_RCVD",
                                          "QSL_SENT", "SIG",      "SIG_INFO"};
constexpr std::size_t SlotCount = std::size(SlotNames);

// A name of at most eight characters as one number, letters in capitals: each field name
// of a record is matched against the slots with a dozen integer comparisons.
constexpr std::size_t PackedLength = sizeof(std::uint64_t);

constexpr std::uint64_t packedName(std::string_view name)
{
    std::uint64_t key = 0;
    for (const char c : name)
        key = key << 8 | static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return key;
}

constexpr auto SlotKeys = [] {
    std::array<std::uint64_t, SlotCount> keys{};
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        keys[slot] = packedName(SlotNames[slot]);
    return keys;
}();

// The values of one record as the log takes them: in the code page, control characters
// blanked, trimmed, in capitals. The first field of a name counts. One object reads every
// record in turn, so that its buffers are reused rather than a string made per value.
class RecordValues {
public:
    void read(const std::vector<AdifReader::Field>& fields, bool utf8)
    {
        m_fields = &fields;
        m_utf8 = utf8;
        m_found.fill(false);
        for (const auto& field : fields) {
            const auto slot = slotOf(field.name);
            if (slot && !m_found[*slot]) {
                clean(field.value, m_values[*slot]);
                m_found[*slot] = true;
            }
        }
        for (std::size_t slot = 0; slot < SlotCount; ++slot) {
            if (!m_found[slot])
                m_values[slot].clear();
        }
    }

    // The value of the field, empty when absent; valid until the next record.
    std::string_view operator[](Slot slot) const { return m_values[slot]; }

    // The first award reference among the fields "..._REF" that are not the operator's own.
    std::string_view awardReferenceField()
    {
        for (const auto& field : *m_fields) {
            if (!isReferenceField(field.name))
                continue;
            clean(field.value, m_reference);
            if (Reference::isAwardReference(m_reference))
                return m_reference;
        }
        return {};
    }

private:
    static std::optional<Slot> slotOf(std::string_view name)
    {
        static_assert(
            std::ranges::all_of(SlotNames, [](auto n) { return n.size() <= PackedLength; }));
        if (name.empty() || name.size() > PackedLength)
            return std::nullopt;
        const auto found = std::find(SlotKeys.begin(), SlotKeys.end(), packedName(name));
        if (found == SlotKeys.end())
            return std::nullopt;
        return Slot(found - SlotKeys.begin());
    }

    static bool isReferenceField(std::string_view name)
    {
        return name.size() > 4 && AdifReader::sameName(name.substr(name.size() - 4), "_REF") &&
               !AdifReader::sameName(name.substr(0, 3), "MY_");
    }

    static bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

    void clean(std::string_view value, std::string& out) const
    {
        // Blanks and control characters around the value go first, so that only what
        // the log keeps is converted.
        const auto kept = [](char c) {
            return c != ' ' && !isControl(c);
        };
        const auto first = std::find_if(value.begin(), value.end(), kept);
        const auto last = std::find_if(value.rbegin(), value.rend(), kept).base();
        out.clear();
        if (first >= last)
            return;
        const std::string_view trimmed(&*first, std::size_t(last - first));
        if (m_utf8)
            windows1252::appendUpperWithoutControls(out, windows1252::fromUtf8(trimmed));
        else
            windows1252::appendUpperWithoutControls(out, trimmed);
    }

    const std::vector<AdifReader::Field>* m_fields = nullptr;
    bool m_utf8 = false;
    std::array<std::string, SlotCount> m_values;
    std::array<bool, SlotCount> m_found{};
    std::string m_reference;
};

struct Site {
    std::string_view reference;
    std::string_view name;
    bool lookUp = false;
};

std::optional<Site> siteOf(RecordValues& values)
{
    const std::string_view sig = values[Sig];
    const std::string_view sigInfo = values[SigInfo];
    Site site;
    if (sig.find('-') != std::string_view::npos)
        site = {sig, sigInfo, sigInfo.empty()};
    else if (Reference::isAwardReference(sigInfo))
        site = {sigInfo, {}, true};
    else
        site = {values.awardReferenceField(), {}, true};
    if (!Reference::isAwardReference(site.reference))
        return std::nullopt;
    return site;
}

std::string dateOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string_view date = values[QsoDate];
    if (date.size() != 8 || !allDigits(date)) {
        defaults.push_back(TextId::AdifDateMissing);
        return std::string(DefaultDate);
    }
    const char written[] = {date[6], date[7], '/', date[4], date[5], '/', date[2], date[3]};
    return std::string(written, sizeof written);
}

std::string timeOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string_view time = values[TimeOn];
    if (time.size() < 4 || !allDigits(time.substr(0, 4))) {
        defaults.push_back(TextId::AdifTimeMissing);
        return std::string(DefaultTime);
    }
    const char written[] = {time[0], time[1], ':', time[2], time[3]};
    return std::string(written, sizeof written);
}

std::string_view callsignOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    const std::string_view callsign = values[Call];
    if (callsign.empty()) {
        defaults.push_back(TextId::AdifCallsignMissing);
        return DefaultCallsign;
    }
    return callsign;
}

// The band name, else the whole megahertz of the frequency (its first five characters
// up to the decimal point: 14.074 gives 14, 144.300 gives 144).
std::string_view bandOf(const RecordValues& values, std::vector<TextId>& defaults)
{
    std::string_view text = values[Band];
    if (text.empty()) {
        text = values[Freq].substr(0, 5);
        text = text.substr(0, text.find('.'));
    }
    const auto label = AdifBands::logBand(text);
    if (!label) {
        defaults.push_back(TextId::AdifBandMissing);
        return DefaultBand;
    }
    return *label;
}

// The mode as the log's three columns can hold it: a mode of at most three characters as
// the entry field takes it typed (the modes of its list, FT8, AM...), RTTY as the list's
// TTY, a longer mode by its SUBMODE when that fits; anything else is unknown.
std::string_view modeOf(const RecordValues& values)
{
    constexpr std::size_t ModeWidth = 3;
    const std::string_view mode = values[Mode];
    const std::string_view submode = values[Submode];
    if (mode == "RTTY")
        return "TTY";
    if (!mode.empty() && mode.size() <= ModeWidth)
        return mode;
    if (!mode.empty() && !submode.empty() && submode.size() <= ModeWidth)
        return submode;
    return UnknownMode;
}

std::string_view reportOf(const RecordValues& values, Slot slot)
{
    const std::string_view report = values[slot];
    return report.empty() ? UnknownReport : report;
}

char received(const RecordValues& values)
{
    return values[QslRcvd] == "Y" ? '*' : ' ';
}

char sent(const RecordValues& values)
{
    return values[QslSent].starts_with('Y') ? '*' : ' ';
}

// What a converted record needed: the defaults used and, when the record gave no site
// name, the reference whose name the site list must fill in.
struct Contact {
    std::vector<TextId> defaults;
    std::string siteToLookUp;
};

// Appends the log line of the record read by `values` to `text`; nullopt, and nothing
// appended, when the record is refused.
std::optional<Contact> convert(RecordValues& values, std::string& text)
{
    const auto site = siteOf(values);
    if (!site)
        return std::nullopt;
    Contact contact;
    const std::string date = dateOf(values, contact.defaults);
    const std::string time = timeOf(values, contact.defaults);
    const std::string_view callsign = callsignOf(values, contact.defaults);
    const std::string_view band = bandOf(values, contact.defaults);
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

// True when the contact of the line just converted is known already; otherwise it becomes
// known. A contact that took a default is never known, as the default may stand for
// different values.
bool isDuplicate(const Contact& contact, std::string_view line, LoggedContacts& logged)
{
    return contact.defaults.empty() && !logged.add(line);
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

AdifImport::Conversion AdifImport::convertText(std::string_view text, const SiteList& sites,
                                               const Progress& progress, LoggedContacts& logged)
{
    AdifReader reader(text);
    ProgressReport report(progress, reader.size());
    Conversion result;
    std::vector<std::pair<std::size_t, std::string>> wanted;
    std::vector<AdifReader::Field> fields;
    RecordValues values;
    DefaultTally defaults;
    // A log line takes a little less than its record.
    result.text.reserve(text.size());
    while (reader.next(fields)) {
        ++result.records;
        const std::size_t lineStart = result.text.size();
        values.read(fields, reader.isUtf8());
        auto contact = convert(values, result.text);
        if (!contact) {
            ++result.refused;
        } else if (isDuplicate(*contact, std::string_view(result.text).substr(lineStart), logged)) {
            result.text.resize(lineStart);
            ++result.duplicates;
        } else {
            ++result.imported;
            for (const TextId message : contact->defaults)
                defaults.add(message);
            if (!contact->siteToLookUp.empty())
                wanted.emplace_back(lineStart, std::move(contact->siteToLookUp));
        }
        if (!report.at(reader.position())) {
            result.cancelled = true;
            return result;
        }
    }
    fillSiteNames(result.text, wanted, sites);
    result.defaults = defaults.counts();
    result.cancelled = !report.at(reader.size());
    return result;
}

AdifImport::Report AdifImport::importFile(const std::filesystem::path& file, const LogFile& log,
                                          const SiteList& sites, const Progress& progress)
{
    Report report;
    const auto text = textfile::readAll(file, MaxFileBytes);
    if (!text) {
        report.outcome = Outcome::FileUnreadable;
        report.fileError = text.error();
        return report;
    }
    // The log is held from its reading to its replacement, conversion included.
    const LogHold held = log.hold();
    std::string logContent;
    if (auto refusal = held ? log.readRewritable(logContent) : held.refusal;
        refusal != LogChange::Done) {
        report.outcome = Outcome::LogRefused;
        report.logRefusal = std::move(refusal);
        return report;
    }
    auto lines = textfile::splitLineViews(logContent);
    LoggedContacts logged;
    logged.reserve(lines.size());
    for (const auto line : lines)
        logged.add(line);
    Conversion conversion = convertText(*text, sites, progress, logged);
    report.records = conversion.records;
    report.refused = conversion.refused;
    report.duplicates = conversion.duplicates;
    if (conversion.cancelled || conversion.records == 0) {
        report.outcome = conversion.cancelled ? Outcome::Cancelled : Outcome::NoRecord;
        return report;
    }
    report.imported = conversion.imported;
    report.defaults = std::move(conversion.defaults);
    const auto imported = textfile::splitLineViews(conversion.text);
    lines.insert(lines.end(), imported.begin(), imported.end());
    if (auto change = LogSort::writeSortedLog(log, lines, logContent); change != LogChange::Done) {
        report.outcome = Outcome::LogUnwritable;
        report.fileError = std::move(change.fileError);
        report.imported = 0;
        report.defaults.clear();
    }
    return report;
}

std::string AdifImport::defaultMessage(const DefaultCount& count, Language language)
{
    const TextId pattern =
        count.contacts == 1 ? TextId::AdifDefaultOneContact : TextId::AdifDefaultContacts;
    return fill(text(pattern, language),
                {text(count.message, language), std::to_string(count.contacts)});
}

} // namespace zuz

#include "log/WorkedBefore.h"

#include "common/FixedColumns.h"
#include "entry/BandsAndModes.h"
#include "log/DateTimeKey.h"
#include "log/QsoRecord.h"
#include "log/Reference.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zuz {
namespace {

// Where each field of a log line lies in a contact's copy: the fields one after the
// other at their widths in the line.
struct Slot {
    QsoRecord::Column column;
    std::size_t offset;
};
constexpr Slot CallsignSlot{QsoRecord::Callsign, 0};
constexpr Slot ReferenceSlot{QsoRecord::ReferenceField, 12};
constexpr Slot DateSlot{QsoRecord::Date, 22};
constexpr Slot TimeSlot{QsoRecord::Time, 30};
constexpr Slot ModeSlot{QsoRecord::Mode, 35};
constexpr Slot BandSlot{QsoRecord::Band, 38};
constexpr Slot Slots[] = {CallsignSlot, ReferenceSlot, DateSlot, TimeSlot, ModeSlot, BandSlot};
static_assert(BandSlot.offset + QsoRecord::Band.width == 45);

constexpr long long Undated = std::numeric_limits<long long>::min();

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The position of `label` in `list`, or the list's size for a label not in it.
template <typename List> std::size_t rankIn(const List& list, std::string_view label)
{
    return std::size_t(std::find(list.begin(), list.end(), label) - list.begin());
}

// Sorts `labels` by their rank in `list`; labels not in it keep their order after them.
template <typename List> void orderBy(const List& list, std::vector<std::string>& labels)
{
    std::stable_sort(labels.begin(), labels.end(), [&](const auto& a, const auto& b) {
        return rankIn(list, a) < rankIn(list, b);
    });
}

} // namespace

std::string_view WorkedBefore::stationOf(std::string_view callsign)
{
    std::string_view longest;
    std::string_view longestNamed; // with a letter and a digit
    std::size_t start = 0;
    while (start <= callsign.size()) {
        const auto slash = std::min(callsign.find('/', start), callsign.size());
        const std::string_view part = callsign.substr(start, slash - start);
        const bool named = std::any_of(part.begin(), part.end(), isLetter) &&
                           std::any_of(part.begin(), part.end(), columns::isDigit);
        if (part.size() > longest.size())
            longest = part;
        if (named && part.size() > longestNamed.size())
            longestNamed = part;
        start = slash + 1;
    }
    return longestNamed.empty() ? longest : longestNamed;
}

std::string WorkedBefore::stationKey(std::string_view callsign)
{
    std::string key(stationOf(columns::trimBlanks(callsign)));
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return key;
}

std::string WorkedBefore::siteKey(std::string_view reference)
{
    const Reference split = Reference::split(columns::trimBlanks(reference));
    return split.prefix + '-' + std::to_string(columns::leadingNumber(split.number));
}

WorkedBefore::WorkedBefore(const LogLines& lines)
{
    m_contacts.reserve(lines.size());
    m_stations.reserve(lines.size());
    m_sites.reserve(lines.size() / 2);
    char padded[QsoRecord::LineWidth];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A short line reads as blank beyond its end, as every reader of the log takes it.
        const std::string_view line = lines[i].substr(0, QsoRecord::LineWidth);
        std::memset(padded, ' ', sizeof padded);
        std::memcpy(padded, line.data(), line.size());
        const std::string_view whole(padded, sizeof padded);

        Contact& contact = m_contacts.emplace_back();
        for (const Slot& slot : Slots)
            std::memcpy(contact.fields.data() + slot.offset, padded + slot.column.start - 1,
                        slot.column.width);
        contact.when = dateTimeKey(whole.substr(QsoRecord::Date.start - 1, QsoRecord::Date.width),
                                   whole.substr(QsoRecord::Time.start - 1, QsoRecord::Time.width),
                                   CenturyPivot::Sort)
                           .value_or(Undated);
        const auto index = std::uint32_t(i);
        link(m_stations,
             stationKey(whole.substr(QsoRecord::Callsign.start - 1, QsoRecord::Callsign.width)),
             index, &Contact::earlierOfStation);
        link(m_sites,
             siteKey(whole.substr(QsoRecord::ReferenceField.start - 1,
                                  QsoRecord::ReferenceField.width)),
             index, &Contact::earlierAtSite);
    }
}

// Makes line `line` the last of its key's chain; the line it replaces becomes its earlier.
void WorkedBefore::link(Heads& heads, std::string key, std::uint32_t line,
                        std::uint32_t Contact::*earlier)
{
    const auto [head, added] = heads.try_emplace(std::move(key), line);
    if (!added) {
        m_contacts[line].*earlier = head->second;
        head->second = line;
    }
}

std::vector<EarlierContact> WorkedBefore::chain(const Heads& heads, const std::string& key,
                                                std::uint32_t Contact::*earlier) const
{
    std::vector<std::uint32_t> lines;
    if (const auto head = heads.find(key); head != heads.end())
        for (std::uint32_t line = head->second; line != None; line = m_contacts[line].*earlier)
            lines.push_back(line);
    // The chain runs from the last line up; a stable sort keeps later lines first.
    std::stable_sort(lines.begin(), lines.end(), [this](std::uint32_t a, std::uint32_t b) {
        return m_contacts[a].when > m_contacts[b].when;
    });
    std::vector<EarlierContact> contacts;
    contacts.reserve(lines.size());
    for (const std::uint32_t line : lines)
        contacts.push_back(shown(m_contacts[line]));
    return contacts;
}

std::vector<EarlierContact> WorkedBefore::contactsOf(std::string_view callsign) const
{
    const std::string key = stationKey(callsign);
    if (key.empty())
        return {};
    return chain(m_stations, key, &Contact::earlierOfStation);
}

std::vector<EarlierContact> WorkedBefore::contactsAt(std::string_view reference) const
{
    return chain(m_sites, siteKey(reference), &Contact::earlierAtSite);
}

EarlierContact WorkedBefore::shown(const Contact& contact) const
{
    const std::string_view fields(contact.fields.data(), contact.fields.size());
    const auto field = [&](const Slot& slot) {
        return std::string(columns::trimBlanks(fields.substr(slot.offset, slot.column.width)));
    };
    return {field(CallsignSlot), Reference::NormaliseReference(field(ReferenceSlot)),
            field(DateSlot),     field(TimeSlot),
            field(BandSlot),     field(ModeSlot)};
}

std::vector<WorkedBand> WorkedBefore::bandsAndModes(const std::vector<EarlierContact>& contacts)
{
    std::vector<std::string> bands;
    for (const EarlierContact& contact : contacts)
        if (std::find(bands.begin(), bands.end(), contact.band) == bands.end())
            bands.push_back(contact.band);
    orderBy(Liste_Bandes, bands);

    std::vector<WorkedBand> worked;
    for (std::string& band : bands) {
        std::vector<std::string> modes;
        for (const EarlierContact& contact : contacts)
            if (contact.band == band &&
                std::find(modes.begin(), modes.end(), contact.mode) == modes.end())
                modes.push_back(contact.mode);
        orderBy(Liste_Modes, modes);
        worked.push_back({std::move(band), std::move(modes)});
    }
    return worked;
}

} // namespace zuz

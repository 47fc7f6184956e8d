/*
 * Indexes the contacts of a log by station and by site. contactOf copies each line's shown columns
 * and keys into a Contact. rebuild hashes the keys of every line and links each line at the head
 * of its key's chain in two open-addressing tables. The look-ups find a key's head by linear
 * probing, walk the earlier links and sort what they gather. m_contacts, the tables and the
 * earlier links share line indexes, so all of them must come from the same rebuild.
 */
#include "core/log/WorkedBefore.h"

#include "core/common/FixedColumns.h"
#include "core/entry/BandsAndModes.h"
#include "core/log/DateTimeKey.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"

#include <algorithm>
#include <bit>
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
// The offsets take callsign, reference, date, time and mode as 12, 10, 8, 5 and 3 wide; the
// assertion below checks only that the band ends at byte 45, the size of Contact::fields.
constexpr Slot CallsignSlot{QsoRecord::Callsign, 0};
constexpr Slot ReferenceSlot{QsoRecord::ReferenceField, 12};
constexpr Slot DateSlot{QsoRecord::Date, 22};
constexpr Slot TimeSlot{QsoRecord::Time, 30};
constexpr Slot ModeSlot{QsoRecord::Mode, 35};
constexpr Slot BandSlot{QsoRecord::Band, 38};
constexpr Slot Slots[] = {CallsignSlot, ReferenceSlot, DateSlot, TimeSlot, ModeSlot, BandSlot};
static_assert(BandSlot.offset + QsoRecord::Band.width == 45);

// The smallest key, so an unread date-time sorts below every real one and comes last in the
// newest-first order.
constexpr long long Undated = std::numeric_limits<long long>::min();

// The last step of MurmurHash3: every bit of the result depends on every bit of `x`, so
// that both halves of a hash (the slot and the tag) spread.
std::uint64_t mixed(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ULL;
    x ^= x >> 33;
    return x;
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The position of `label` in `list`, or the list's size for a label not in it.
template <typename List> std::size_t rankIn(const List& list, std::string_view label)
{
    // A label not found gives the list's size, so all such labels rank equal and after every known
    // one.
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
    // The test is <= so that the part after the last "/" is read too, even an empty one; at the
    // end slash is the size and start passes it. "EA8/F5XYZ/P" gives EA8, F5XYZ and P, and F5XYZ
    // is the longest part with a letter and a digit.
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
    // An all-letter callsign such as "ABC" has no named part and gives the longest part.
    return longestNamed.empty() ? longest : longestNamed;
}

std::optional<WorkedBefore::ShortText> WorkedBefore::ShortText::of(std::string_view text)
{
    ShortText shortText;
    // Byte 15 holds the count, so 16 bytes or more do not fit and give nullopt; the bytes after
    // the text stay zero, so equal texts have equal words.
    if (text.size() >= shortText.bytes.size())
        return std::nullopt;
    std::copy(text.begin(), text.end(), shortText.bytes.begin());
    shortText.bytes.back() = char(text.size());
    return shortText;
}

std::uint64_t WorkedBefore::ShortText::word(std::size_t index) const
{
    std::uint64_t word = 0;
    // memcpy reads the word without relying on the alignment of the array.
    std::memcpy(&word, bytes.data() + index * sizeof word, sizeof word);
    return word;
}

std::size_t WorkedBefore::ShortText::hash() const
{
    return std::size_t(mixed(word(0) ^ mixed(word(1))));
}

bool WorkedBefore::ShortText::operator==(const ShortText& other) const
{
    return word(0) == other.word(0) && word(1) == other.word(1);
}

std::optional<WorkedBefore::StationKey> WorkedBefore::StationKey::of(std::string_view callsign)
{
    auto station = ShortText::of(stationOf(columns::trimBlanks(callsign)));
    if (!station)
        return std::nullopt;
    // Only ASCII letters change; the zeros and the count byte (at most 15) lie below 'a' and stay.
    for (char& c : station->bytes)
        c = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    return StationKey{*station};
}

std::optional<WorkedBefore::SiteKey> WorkedBefore::SiteKey::of(std::string_view reference)
{
    const std::string_view trimmed = columns::trimBlanks(reference);
    const auto dash = trimmed.find('-');
    // Without a dash, substr takes the whole text as prefix and the number is 0; the prefix keeps
    // its case. "0025" and "25" both read as 25, so FFF-0025 and FFF-25 share a key.
    const auto prefix = ShortText::of(trimmed.substr(0, dash));
    if (!prefix)
        return std::nullopt;
    const long long number =
        dash == std::string_view::npos ? 0 : columns::leadingNumber(trimmed.substr(dash + 1));
    return SiteKey{*prefix, number};
}

std::size_t WorkedBefore::SiteKey::hash() const
{
    // The number is mixed into the prefix hash, so FFF-25 and FFF-26 land in unrelated slots.
    return std::size_t(mixed(prefix.hash() ^ std::uint64_t(number)));
}

WorkedBefore::Contact WorkedBefore::contactOf(std::string_view line)
{
    // A short line reads as blank beyond its end, as every reader of the log takes it.
    char padded[QsoRecord::LineWidth];
    // A line of LineWidth bytes or more is used as it is; otherwise line points into padded, which
    // lives until return, after the fields are copied.
    if (line.size() < sizeof padded) {
        std::memset(padded, ' ', sizeof padded);
        std::copy(line.begin(), line.end(), padded);
        line = std::string_view(padded, sizeof padded);
    }
    const auto column = [line](QsoRecord::Column c) {
        return line.substr(c.start - 1, c.width);
    };
    Contact contact;
    for (const Slot& slot : Slots)
        std::memcpy(contact.fields.data() + slot.offset, line.data() + slot.column.start - 1,
                    slot.column.width);
    // A date or time that cannot be read gives Undated.
    contact.when = dateTimeKey(column(QsoRecord::Date), column(QsoRecord::Time), CenturyPivot::Sort)
                       .value_or(Undated);
    // A key that the look-ups could never ask for is left empty: no look-up finds it.
    contact.station = StationKey::of(column(QsoRecord::Callsign)).value_or(StationKey());
    contact.site = SiteKey::of(column(QsoRecord::ReferenceField)).value_or(SiteKey());
    return contact;
}

WorkedBefore::WorkedBefore(const LogLines& lines)
{
    rebuild(lines);
}

void WorkedBefore::rebuild(const LogLines& lines)
{
    const std::size_t count = lines.size();
    // clear keeps the vector's capacity, and reserve means emplace_back never moves the contacts,
    // so the reference it returns stays valid.
    m_contacts.clear();
    m_contacts.reserve(count);
    m_hashes.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // All hashes are stored before any linking, so the second pass can prefetch the slots of
        // lines ahead.
        const Contact& contact = m_contacts.emplace_back(contactOf(lines[i]));
        m_hashes[2 * i] = contact.station.hash();
        m_hashes[2 * i + 1] = contact.site.hash();
    }
    // A power of two at least twice the line count, so the mask replaces a modulo and at most half
    // the slots hold keys; 100 lines give 200, rounded up to 256, mask 255.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(16, 2 * count));
    m_stations.assign(slots, Head());
    m_sites.assign(slots, Head());
    // The tables are reached at random, most often outside the processor's cache: the
    // slots of the lines a little further on are fetched while a line is linked.
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            __builtin_prefetch(&m_stations[m_hashes[2 * (i + Ahead)] & (slots - 1)]);
            __builtin_prefetch(&m_sites[m_hashes[2 * (i + Ahead) + 1] & (slots - 1)]);
        }
        // Lines linked in log order leave each head at its key's last line, with earlier links
        // running back to the first.
        link(m_stations, std::uint32_t(i), m_hashes[2 * i], &Contact::station,
             &Contact::earlierOfStation);
        link(m_sites, std::uint32_t(i), m_hashes[2 * i + 1], &Contact::site,
             &Contact::earlierAtSite);
    }
}

// The slot that holds the last line of `key`, or the empty slot where it goes.
template <typename Key>
std::size_t WorkedBefore::slotOf(const Heads& heads, const Key& key, std::size_t hash,
                                 Key Contact::*member) const
{
    // The upper 32 bits become the tag; the lower bits pick the first slot to try.
    const auto tag = std::uint32_t(hash >> 32);
    const std::size_t mask = heads.size() - 1;
    std::size_t slot = hash & mask;
    // Linear probing: a slot holding another key moves on to the next, wrapping with the mask, and
    // keys are compared only when tags agree. The walk ends because at most half the slots are
    // filled.
    while (heads[slot].line != None &&
           !(heads[slot].tag == tag && m_contacts[heads[slot].line].*member == key))
        slot = (slot + 1) & mask;
    return slot;
}

// Makes `line` the last of its key's chain; the line it follows becomes its earlier one.
template <typename Key>
void WorkedBefore::link(Heads& heads, std::uint32_t line, std::size_t hash, Key Contact::*member,
                        std::uint32_t Contact::*earlier)
{
    Head& head = heads[slotOf(heads, m_contacts[line].*member, hash, member)];
    // The previous head becomes this line's earlier one; None for the key's first line.
    m_contacts[line].*earlier = head.line;
    head = {line, std::uint32_t(hash >> 32)};
}

template <typename Key>
std::vector<EarlierContact> WorkedBefore::chain(const Heads& heads, const std::optional<Key>& key,
                                                Key Contact::*member,
                                                std::uint32_t Contact::*earlier) const
{
    // Heads are empty only for an index never built, such as the one of empty(); a key that could
    // not be made, or an empty one, finds nothing.
    if (heads.empty() || !key || key->empty())
        return {};
    std::vector<std::uint32_t> lines;
    for (std::uint32_t line = heads[slotOf(heads, *key, key->hash(), member)].line; line != None;
         line = m_contacts[line].*earlier)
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
    return chain(m_stations, StationKey::of(callsign), &Contact::station,
                 &Contact::earlierOfStation);
}

std::vector<EarlierContact> WorkedBefore::contactsAt(std::string_view reference) const
{
    return chain(m_sites, SiteKey::of(reference), &Contact::site, &Contact::earlierAtSite);
}

const WorkedBefore& WorkedBefore::empty()
{
    // Built once on first call, with no tables, so every look-up on it finds nothing.
    static const WorkedBefore none;
    return none;
}

WorkedBefore::Worked WorkedBefore::workedAt(std::string_view reference, std::string_view band,
                                            std::string_view mode) const
{
    const auto key = SiteKey::of(reference);
    if (m_sites.empty() || !key || key->empty())
        return Worked::Never;
    const auto field = [](const Contact& contact, const Slot& slot) {
        return columns::trimBlanks(
            std::string_view(contact.fields.data() + slot.offset, slot.column.width));
    };
    Worked worked = Worked::Never;
    // Walks the site's chain without sorting, since only the best level found counts.
    for (std::uint32_t line = m_sites[slotOf(m_sites, *key, key->hash(), &Contact::site)].line;
         line != None; line = m_contacts[line].earlierAtSite) {
        const Contact& contact = m_contacts[line];
        // An empty band counts every contact as another band, so the result is at most OtherBands.
        // Fields are compared trimmed and byte for byte, case included.
        if (band.empty() || field(contact, BandSlot) != band) {
            // max keeps ThisBand, once found, over later contacts on other bands.
            worked = std::max(worked, Worked::OtherBands);
            continue;
        }
        // An empty mode accepts the first contact on the band.
        if (mode.empty() || field(contact, ModeSlot) == mode)
            return Worked::BandAndMode;
        worked = Worked::ThisBand;
    }
    return worked;
}

EarlierContact WorkedBefore::shown(const Contact& contact)
{
    const std::string_view fields(contact.fields.data(), contact.fields.size());
    const auto field = [&](const Slot& slot) {
        return std::string(columns::trimBlanks(fields.substr(slot.offset, slot.column.width)));
    };
    // The reference shows in four-digit form, so FFF-25 in the log shows as FFF-0025.
    return {field(CallsignSlot), Reference::NormaliseReference(field(ReferenceSlot)),
            field(DateSlot),     field(TimeSlot),
            field(BandSlot),     field(ModeSlot)};
}

std::vector<WorkedBand> WorkedBefore::bandsAndModes(const std::vector<EarlierContact>& contacts)
{
    // Each band is gathered once, in first-met order, before sorting, so labels not in the band
    // list keep that order.
    std::vector<std::string> bands;
    for (const EarlierContact& contact : contacts)
        if (std::find(bands.begin(), bands.end(), contact.band) == bands.end())
            bands.push_back(contact.band);
    orderBy(Liste_Bandes, bands);

    std::vector<WorkedBand> worked;
    for (std::string& band : bands) {
        std::vector<std::string> modes;
        // Each band's modes are gathered from all the contacts, one pass per band.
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

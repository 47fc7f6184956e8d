#pragma once

#include "core/log/LogLines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// One earlier contact as the entry shows it: fields of its log line, blanks trimmed, the
// reference in its four-digit form; bytes of the log's code page.
struct EarlierContact {
    std::string callsign;
    std::string reference;
    std::string date;
    std::string time;
    std::string band;
    std::string mode;

    bool operator==(const EarlierContact&) const = default;
};

// A band on which a site was worked, with the modes used on it.
struct WorkedBand {
    std::string band;
    std::vector<std::string> modes;

    bool operator==(const WorkedBand&) const = default;
};

// The log's contacts indexed by station and by site, so that the entry tells at once
// whether a callsign or a site is already in the log, however long the log. Built once
// per load of the log, in one pass and without an allocation per line: each contact's
// keys sit in its own entry, and two open-addressing tables give each key's last line, from
// which the lines of the same key are chained. A look-up orders only its own contacts.
//
// A station is found under the part of its callsign that names it, whatever is added
// before or after a "/" ("F5XYZ/P" and "EA8/F5XYZ" are F5XYZ), letter case ignored, so
// that a portable operator's earlier contacts show too. A site is found as the entry's
// already-contacted check finds it: the same prefix, and the same number as a number
// (FFF-25 is FFF-0025).
//
// Contacts come newest first in the date-time order of the log's sort (two-digit years
// from 50 in the 1900s); of the same minute, the later line of the log first; lines whose
// date or time cannot be read come last.
class WorkedBefore {
public:
    // How far the log holds a site on one band and in one mode.
    enum class Worked {
        Never,       // the site is not in the log
        OtherBands,  // only on other bands
        ThisBand,    // on this band, not in this mode
        BandAndMode, // on this band and in this mode
    };

    WorkedBefore() = default;
    explicit WorkedBefore(const LogLines& lines);

    // The index of a log without contacts, for what looks up before a log is read.
    static const WorkedBefore& empty();

    // Indexes `lines` afresh, in the memory of the previous index as far as it goes: a log
    // indexed again after each change then takes no new memory from the system.
    void rebuild(const LogLines& lines);

    // The earlier contacts of the station of `callsign`.
    std::vector<EarlierContact> contactsOf(std::string_view callsign) const;
    // The earlier contacts with the site of `reference` (prefix, "-", number).
    std::vector<EarlierContact> contactsAt(std::string_view reference) const;

    // How far the site of `reference` is worked on `band` (a label of the band list) in
    // `mode` (empty: any mode counts). It walks the site's own contacts only, and stops at the
    // first of that band and mode, so that a spot is marked in the time of a look-up.
    Worked workedAt(std::string_view reference, std::string_view band, std::string_view mode) const;

    // The bands of `contacts` in the order of the band list, other labels after them in
    // the order first met; each with its modes in the order of the mode list, then others.
    static std::vector<WorkedBand> bandsAndModes(const std::vector<EarlierContact>& contacts);

    // The part of a callsign that names the station: of its parts between "/", the longest
    // that holds both a letter and a digit (the first of equal ones), else the longest.
    static std::string_view stationOf(std::string_view callsign);

    std::size_t size() const { return m_contacts.size(); }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    // Up to 15 bytes of text with their count, compared and hashed as two machine words.
    struct ShortText {
        std::array<char, 16> bytes{}; // the text, zeros after it, its count last

        static std::optional<ShortText> of(std::string_view text);
        std::uint64_t word(std::size_t index) const;
        std::size_t hash() const;
        bool operator==(const ShortText& other) const;
    };

    // A station as the index compares it: the part of the callsign that names it, in
    // capitals.
    struct StationKey {
        ShortText station;

        static std::optional<StationKey> of(std::string_view callsign);
        bool empty() const { return station.bytes.back() == 0; }
        std::size_t hash() const { return station.hash(); }
        bool operator==(const StationKey&) const = default;
    };

    // A site as the index compares it: the prefix as written and the number's value.
    struct SiteKey {
        ShortText prefix;
        long long number = 0;

        static std::optional<SiteKey> of(std::string_view reference);
        bool empty() const { return prefix.bytes.back() == 0; }
        std::size_t hash() const;
        bool operator==(const SiteKey&) const = default;
    };

    // One line of the log: its keys, its place in their chains, and the columns the
    // look-ups show, copied at their widths.
    struct Contact {
        long long when = 0; // date-time key; below every date when unread
        std::uint32_t earlierOfStation = None;
        std::uint32_t earlierAtSite = None;
        StationKey station;
        SiteKey site;
        std::array<char, 45> fields{};
    };

    // Each slot holds the last line of one key, or None, and bits of the key's hash that
    // spare most comparisons of keys; at most half the slots are used.
    struct Head {
        std::uint32_t line = None;
        std::uint32_t tag = 0;
    };
    using Heads = std::vector<Head>;

    template <typename Key>
    std::size_t slotOf(const Heads& heads, const Key& key, std::size_t hash,
                       Key Contact::*member) const;
    template <typename Key>
    void link(Heads& heads, std::uint32_t line, std::size_t hash, Key Contact::*member,
              std::uint32_t Contact::*earlier);
    template <typename Key>
    std::vector<EarlierContact> chain(const Heads& heads, const std::optional<Key>& key,
                                      Key Contact::*member, std::uint32_t Contact::*earlier) const;
    static Contact contactOf(std::string_view line);
    static EarlierContact shown(const Contact& contact);

    std::vector<Contact> m_contacts;
    Heads m_stations;
    Heads m_sites;
    std::vector<std::size_t> m_hashes; // during a build: each line's station and site hashes
};

} // namespace zuz

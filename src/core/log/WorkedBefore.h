#pragma once

#include "log/LogLines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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
// per load of the log; a look-up finds its contacts through a hash table and orders only
// them.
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
    WorkedBefore() = default;
    explicit WorkedBefore(const LogLines& lines);

    // The earlier contacts of the station that `callsign` names.
    std::vector<EarlierContact> contactsOf(std::string_view callsign) const;
    // The earlier contacts with the site of `reference` (prefix, "-", number).
    std::vector<EarlierContact> contactsAt(std::string_view reference) const;

    // The bands of `contacts` in the order of the band list, other labels after them in
    // the order first met; each with its modes in the order of the mode list, then others.
    static std::vector<WorkedBand> bandsAndModes(const std::vector<EarlierContact>& contacts);

    // The part of a callsign that names the station: of its parts between "/", the longest
    // that holds both a letter and a digit (the first of equal ones), else the longest.
    static std::string_view stationOf(std::string_view callsign);

    std::size_t size() const { return m_contacts.size(); }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    // The columns of a log line the look-ups show, copied at their fixed widths.
    struct Contact {
        long long when = 0;                    // date-time key; below every date if unread
        std::uint32_t earlierOfStation = None; // the previous line of the same station
        std::uint32_t earlierAtSite = None;    // the previous line of the same site
        std::array<char, 45> fields{};
    };

    // Keys of the tables, looked up from views without a string for each.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Heads = std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>>;

    static std::string stationKey(std::string_view callsign);
    static std::string siteKey(std::string_view reference);
    void link(Heads& heads, std::string key, std::uint32_t line, std::uint32_t Contact::*earlier);
    std::vector<EarlierContact> chain(const Heads& heads, const std::string& key,
                                      std::uint32_t Contact::*earlier) const;
    EarlierContact shown(const Contact& contact) const;

    std::vector<Contact> m_contacts;
    Heads m_stations; // station key -> its last line in the log
    Heads m_sites;    // site key -> its last line in the log
};

} // namespace zuz

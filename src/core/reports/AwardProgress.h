#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The figures of the progress charts, read from the log in one pass each and counted by
// the score's rules: a site counts once however often it was contacted, and is confirmed
// when any of its contacts has the received QSL mark.
class AwardProgress {
public:
    struct PrefixCounts {
        std::string prefix;
        std::size_t contacted = 0;
        std::size_t confirmed = 0;
        bool operator==(const PrefixCounts&) const = default;
    };

    struct Month {
        int year = 0;
        int month = 0;
        std::size_t newSites = 0;
        std::size_t sitesSoFar = 0; // the cumulative count at the end of the month
        bool operator==(const Month&) const = default;
    };

    struct Count {
        std::string label;
        std::size_t contacts = 0;
        bool operator==(const Count&) const = default;
    };

    // Every prefix of the log with its sites contacted and confirmed, most contacted first
    // (then by prefix).
    static std::vector<PrefixCounts> perPrefix(const std::vector<std::string_view>& logLines);
    // The first `kept` of `prefixes` (most contacted first), then, when there are more, one
    // entry with an empty prefix that sums the others: a chart of every prefix of the award
    // stays readable.
    static std::vector<PrefixCounts> largest(std::vector<PrefixCounts> prefixes, std::size_t kept);

    // The months in which new sites were first contacted, oldest first, with the running
    // total. Dates take their century as the sort does; a contact whose date cannot be read
    // counts for no month.
    static std::vector<Month> newSitesPerMonth(const std::vector<std::string_view>& logLines);

    // Contacts per band, in the order of the entry's band list, then any other label.
    static std::vector<Count> contactsPerBand(const std::vector<std::string_view>& logLines);
    // Contacts per mode, most used first.
    static std::vector<Count> contactsPerMode(const std::vector<std::string_view>& logLines);
};

} // namespace zuz

#pragma once

#include "core/sites/SiteList.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuz {

// The site names of many references from one reading of the site list. Each name is the
// one Nom_Site_Par_Reference gives for its reference, in capitals of the code page as the
// log holds every name the program fills in; a whole log looked up line by line would
// read the multi-megabyte list once per contact.
class SiteNameBatch {
public:
    // What `want` gives for a reference, to ask for its name afterwards without looking
    // the reference up again.
    using Handle = std::size_t;

    // Adds a reference to look up (exactly as written: the list is matched exactly).
    Handle want(std::string_view reference);

    // Reads the list once and finds every wanted reference, or tells why it cannot be read.
    FileResult<void> lookUp(const SiteList& list);

    // The name of a wanted reference after lookUp, valid while the batch lives; nullopt
    // when the list does not hold it.
    std::optional<std::string_view> name(Handle reference) const;

    bool empty() const { return m_names.empty(); }

private:
    // Looked up with the views of the log and of the list, without a string for each.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::unordered_map<std::string, Handle, Hash, std::equal_to<>> m_handles;
    std::vector<std::optional<std::string>> m_names;
};

} // namespace zuz

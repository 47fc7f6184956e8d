#pragma once

#include "core/sites/SiteList.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// What the site list says about one reference: programme prefix (column 4), continent
// (column 8), reference (column 1) and site name (column 3). The list has no column
// that reads as a country, so none is given.
struct SiteDetail {
    std::string prefix;
    std::string continent;
    std::string reference;
    std::string name;

    // The reference of a main-list line: its reference column, blanks trimmed.
    static std::string referenceOf(std::string_view listLine);

    // The first site from line 3 on whose column 1 is exactly `reference`; nullopt when
    // there is none, when its programme prefix is empty, or when the list cannot be read.
    static std::optional<SiteDetail> find(const SiteList& sites, std::string_view reference);
};

} // namespace zuz

#pragma once

#include "core/sites/SiteList.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The ZUZ prefixes of the log, each once and in the sorted list's order, each shown with
// the text the site list gives for it (Pays_Par_Prefixe).
class PrefixList {
public:
    static constexpr std::size_t PrefixWidth = 6;

    // The distinct prefixes of the log's references (text before the first "-", blanks
    // trimmed), sorted. A reference without "-", or with nothing before it, has none.
    static std::vector<std::string> contactedPrefixes(const std::vector<std::string>& logLines);

    // The texts Pays_Par_Prefixe gives for `prefixes`, from one reading of the site list
    // (a lookup per prefix would read the multi-megabyte list that many times). A prefix
    // the list does not know has no entry.
    static std::map<std::string, std::string>
    textsByPrefix(const SiteList& sites, const std::vector<std::string>& prefixes);

    // The prefix right-aligned in six characters (a longer one unpadded), a blank, the text.
    static std::string line(std::string_view prefix, std::string_view text);

    // The lines of the list; a prefix the site list does not know gets an empty text.
    static std::vector<std::string> build(const std::vector<std::string>& logLines,
                                          const SiteList& sites);
};

} // namespace zuz

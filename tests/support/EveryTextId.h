#pragma once

#include "core/texts/Texts.h"

#include <vector>

namespace zuz::test {

// Every id of the text table: the ids run from 0 to the last one that has a text.
inline std::vector<TextId> everyTextId()
{
    std::vector<TextId> ids;
    for (int i = 0;; ++i) {
        const auto id = TextId(i);
        if (text(id, Language::Francais).empty() && text(id, Language::Italien).empty() &&
            text(id, Language::Anglais).empty())
            return ids;
        ids.push_back(id);
    }
}

} // namespace zuz::test

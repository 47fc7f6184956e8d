#pragma once

#include "core/texts/Language.h"
#include "core/texts/Texts.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// The access keys of the menus: for a menu caption in a language, the letter that opens
// it with Alt from the menu bar, or alone once its menu is open. Each is chosen per
// language among the caption's letters, different from the other entries at its level.
class MenuMnemonics {
public:
    // The access letter of `id` in `language` (a capital); nullopt for a text with none.
    static std::optional<char> letter(TextId id, Language language);

    // `caption` marked for the menus: "&" before its access letter (the first that begins
    // a word, else the first, letter case ignored), and any "&" of its own doubled so that
    // it shows. A caption without its letter is only escaped.
    static std::string mark(std::string_view caption, TextId id, Language language);
};

} // namespace zuz

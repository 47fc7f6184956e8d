/*
 * Maps each Language to the name the settings store and back; languageFromName compares against
 * languageName of each of the three, so the two functions stay inverse.
 */
#include "core/texts/Language.h"

namespace zuz {

std::string_view languageName(Language language)
{
    switch (language) {
    case Language::Francais:
        return "Francais";
    case Language::Italien:
        return "Italien";
    case Language::Anglais:
        return "Anglais";
    }
    // Reached only for a value outside the three enumerators.
    return "Francais";
}

std::optional<Language> languageFromName(std::string_view name)
{
    for (const auto language : {Language::Francais, Language::Italien, Language::Anglais}) {
        // Exact, case-sensitive comparison: "francais" or "French" gives nullopt.
        if (languageName(language) == name)
            return language;
    }
    return std::nullopt;
}

} // namespace zuz

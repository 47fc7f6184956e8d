#pragma once

#include <optional>
#include <string_view>

namespace zuz {

// The interface language; its name is what the settings store.
enum class Language { Francais, Italien, Anglais };

std::string_view languageName(Language language);

// The language of a stored name; nullopt for any text other than the three names.
std::optional<Language> languageFromName(std::string_view name);

} // namespace zuz

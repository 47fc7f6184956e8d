#pragma once

#include "core/entry/EntryRules.h"
#include "core/texts/Language.h"

#include <optional>
#include <string>

namespace zuz::entry {

// What a screen reader says of an entry field beside its name: the rule it keeps, and,
// after Enter refused its text, why first. A combo box is named by its value on some
// platforms, so its rule begins with what it holds ("Mode : ...").
// `refusal` is the message of the last refusal, nullopt once the field is accepted. UTF-8;
// empty for a field with no rule of its own (the save button has its tooltip).
std::string description(Field field, std::optional<TextId> refusal, Language language);

} // namespace zuz::entry

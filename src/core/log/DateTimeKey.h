#pragma once

#include <optional>
#include <string_view>

namespace zuz {

// Two-digit years from this value to 99 are in the 1900s, the others in the 2000s.
// Inserting a contact by date uses 51; sorting the log uses 50.
enum class CenturyPivot { Insertion = 51, Sort = 50 };

// A number that orders contacts by date DD/MM/YY and time HH:MM (the century taken
// from the pivot); nullopt when a digit of either is missing.
std::optional<long long> dateTimeKey(std::string_view date, std::string_view time,
                                     CenturyPivot pivot);

} // namespace zuz

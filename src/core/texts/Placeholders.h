#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zuz {

// A message built from pieces: `pattern` with its placeholders "%1" to "%9" replaced by
// `values` (the first value for "%1"), so that each language puts the values where its
// own word order wants them. The values are inserted as they are, never searched for
// placeholders themselves; a "%" before anything but the number of a value stays.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace zuz

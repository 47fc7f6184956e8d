#pragma once

#include "core/texts/Language.h"

#include <string>
#include <string_view>

namespace zuz::readable {

// The lines of the program's fixed-column lists as a screen reader says them: the fields
// in the order an operator names a contact, separated by commas, blanks and empty fields
// left out, the QSL flags in words. The lines are 8-bit as in the files; the texts UTF-8.

// A main-list or search-result line: "F5XYZ, FFF-0025, 13/12/26 08:49, CW, 14 Mhz,
// 599 599, MARAIS DE LA VILAINE, QSL reçue".
std::string contact(std::string_view listLine, Language language);

// A contacted-sites line, the site first: "FFF-0025, F5XYZ, 13/12/26 08:49, ...".
std::string contactedSite(std::string_view siteLine, Language language);

// A prefixes line: "FFF, France".
std::string prefix(std::string_view prefixLine);

} // namespace zuz::readable

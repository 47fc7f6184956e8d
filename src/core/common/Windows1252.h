#pragma once

#include <string>
#include <string_view>

// The 8-bit code page of every file the program reads and writes. Files hold one byte
// per character so that fixed columns stay fixed; the texts of the interface are UTF-8.
namespace zuz::windows1252 {

// Decodes Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// decode to the control characters of the same value, so nothing read is lost.
std::string toUtf8(std::string_view bytes);

// Encodes UTF-8 to Windows-1252 bytes, one byte per character; a character the code
// page cannot hold, or a malformed UTF-8 sequence, becomes "?".
std::string fromUtf8(std::string_view utf8);

// The bytes with every small letter of the code page made capital, accented ones too
// (é to É, œ to Œ, ÿ to Ÿ), as the operator's system turns text to upper case. Letters
// without a capital in the code page (ß, µ) stay as they are.
std::string toUpper(std::string_view bytes);
// The same, appended to `out`, with every control character (below 0x20, and 0x7F) made
// a blank: a value taken from another program's file into a fixed-column line.
void appendUpperWithoutControls(std::string& out, std::string_view bytes);

// True when `text` holds at least one byte above 0x7F and all of them form valid UTF-8:
// such text is UTF-8, since Windows-1252 accents alone almost never read as UTF-8.
bool looksLikeUtf8(std::string_view text);

} // namespace zuz::windows1252

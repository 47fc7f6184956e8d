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

} // namespace zuz::windows1252

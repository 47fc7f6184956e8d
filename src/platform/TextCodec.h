#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one crossing between the core's byte strings and Qt's strings.
namespace zuz::codec {

// Windows-1252 bytes of a file (a log line, a site name) to a QString.
QString fromFileBytes(std::string_view bytes);

// A QString to Windows-1252 bytes; a character the code page cannot hold becomes "?".
std::string toFileBytes(const QString& text);

// A UTF-8 text of the core (captions, messages) to a QString.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace zuz::codec

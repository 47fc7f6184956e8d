/*
 * Converts between file bytes and QString by going through UTF-8 with the core's Windows-1252
 * converter.
 */
#include "platform/TextCodec.h"

#include "core/common/Windows1252.h"

namespace zuz::codec {

QString fromFileBytes(std::string_view bytes)
{
    return fromUtf8(windows1252::toUtf8(bytes));
}

std::string toFileBytes(const QString& text)
{
    return windows1252::fromUtf8(text.toStdString());
}

} // namespace zuz::codec

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace zuz::test {

// The whole content of a file, as bytes.
inline QByteArray readBytes(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` as the whole content of the file.
inline void writeBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path.string()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Writes `lines` each followed by CR LF.
inline void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const auto& line : lines) {
        file.write(line.data(), qint64(line.size()));
        file.write("\r\n");
    }
}

inline QByteArray joinedWithCrLf(const std::vector<std::string>& lines)
{
    QByteArray bytes;
    for (const auto& line : lines)
        bytes += QByteArray::fromStdString(line) + "\r\n";
    return bytes;
}

} // namespace zuz::test

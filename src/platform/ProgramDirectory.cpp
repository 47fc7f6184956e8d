/*
 * Finds the program's data folder, creating it when needed, and documents installed near the
 * executable, returning absolute or cleaned paths.
 */
#include "platform/ProgramDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zuz {

std::filesystem::path programDirectory()
{
    QString folder = qEnvironmentVariable("QOR_ZUZ_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creating a folder that already exists also succeeds, so this runs on every call.
    QDir().mkpath(folder);
    return std::filesystem::path(QDir(folder).absolutePath().toStdString());
}

std::optional<std::filesystem::path> installedDocument(std::string_view fileName)
{
    const QDir executable(QCoreApplication::applicationDirPath());
    const QString name = QString::fromUtf8(fileName.data(), qsizetype(fileName.size()));
    // The executable's own folder is tried first, so a build's copy is found before an installed
    // one.
    for (const QString& candidate :
         {executable.filePath(name),
          executable.filePath(QStringLiteral("../share/qor_zuz/") + name)}) {
        if (QFileInfo::exists(candidate))
            return std::filesystem::path(QDir::cleanPath(candidate).toStdString());
    }
    return std::nullopt;
}

} // namespace zuz

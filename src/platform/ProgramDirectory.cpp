#include "ProgramDirectory.h"

#include <QDir>
#include <QStandardPaths>

namespace zuz {

std::filesystem::path programDirectory()
{
    QString folder = qEnvironmentVariable("QOR_ZUZ_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return std::filesystem::path(QDir(folder).absolutePath().toStdString());
}

} // namespace zuz

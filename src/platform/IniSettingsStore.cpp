#include "platform/IniSettingsStore.h"

namespace zuz {
namespace {

// QSettings escapes blanks and other characters of group and key names in the file, so
// "Setup " and "Setup" stay two sections.
QString entryPath(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + u'/' + QString::fromStdString(key);
}

} // namespace

IniSettingsStore::IniSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZUZ"),
                 QStringLiteral("ZUZ"))
{
}

IniSettingsStore::IniSettingsStore(const QString& fileName)
    : m_settings(fileName, QSettings::IniFormat)
{
}

std::string IniSettingsStore::read(const std::string& section, const std::string& key,
                                   const std::string& fallback) const
{
    const QVariant value = m_settings.value(entryPath(section, key));
    return value.isValid() ? value.toString().toStdString() : fallback;
}

void IniSettingsStore::store(const std::string& section, const std::string& key,
                             const std::string& value)
{
    m_settings.setValue(entryPath(section, key), QString::fromStdString(value));
    m_settings.sync();
}

} // namespace zuz

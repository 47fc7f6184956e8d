#pragma once

#include "core/services/SettingsStore.h"

#include <QSettings>

namespace zuz {

// The settings in a per-user INI file (organisation and application "ZUZ"), or in a
// given file for tests and portable installs.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    explicit IniSettingsStore(const QString& fileName);

    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback) const override;

    QString fileName() const { return m_settings.fileName(); }

private:
    void store(const std::string& section, const std::string& key,
               const std::string& value) override;

    mutable QSettings m_settings;
};

} // namespace zuz

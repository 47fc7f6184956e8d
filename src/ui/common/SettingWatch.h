#pragma once

#include "core/services/SettingsStore.h"

#include <QObject>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// Signals `changed` when one of the watched settings is written with another text, by any
// window or tool of the program. Several writes in one go (a settings window saving its
// fields) make one signal, sent once control is back in the event loop, when all of them
// are stored.
class SettingWatch final : public QObject {
    Q_OBJECT

public:
    SettingWatch(SettingsStore& store, std::initializer_list<std::string_view> keys,
                 QObject* parent);

signals:
    void changed();

private:
    void hear(const std::string& key);

    std::vector<std::string> m_keys;
    bool m_pending = false;
    SettingsStore::Subscription m_subscription;
};

} // namespace zuz

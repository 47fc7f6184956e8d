/*
 * Subscribes to the settings store and turns writes of watched keys into one deferred changed
 * signal.
 */
#include "ui/common/SettingWatch.h"

#include <QTimer>

#include <algorithm>

namespace zuz {

SettingWatch::SettingWatch(SettingsStore& store, std::initializer_list<std::string_view> keys,
                           QObject* parent)
    : QObject(parent)
    , m_keys(keys.begin(), keys.end())
    , m_subscription(
          store.listen([this](const std::string&, const std::string& key) { hear(key); }))
{
}

void SettingWatch::hear(const std::string& key)
{
    // While a signal is pending, further writes are ignored, so a burst of writes gives one
    // signal.
    if (m_pending || std::find(m_keys.begin(), m_keys.end(), key) == m_keys.end())
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Clearing the flag before emitting lets a write made by a slot start a new round.
        m_pending = false;
        emit changed();
    });
}

} // namespace zuz

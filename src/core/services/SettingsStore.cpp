#include "core/services/SettingsStore.h"

#include <utility>
#include <vector>

namespace zuz {

namespace {
// Read in place of an entry that does not exist: no stored text holds a line break.
const std::string Missing = "\n";
} // namespace

void SettingsStore::write(const std::string& section, const std::string& key,
                          const std::string& value)
{
    const bool changes = read(section, key, Missing) != value;
    store(section, key, value);
    if (!changes)
        return;
    // A listener may end its own or another's subscription while it hears.
    std::vector<int> ids;
    for (const auto& entry : m_listeners)
        ids.push_back(entry.first);
    for (const int id : ids) {
        const auto listener = m_listeners.find(id);
        if (listener != m_listeners.end()) {
            const Listener hear = listener->second;
            hear(section, key);
        }
    }
}

SettingsStore::Subscription SettingsStore::listen(Listener listener)
{
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return Subscription(this, id);
}

SettingsStore::Subscription::Subscription(Subscription&& other) noexcept
    : m_store(std::exchange(other.m_store, nullptr))
    , m_id(other.m_id)
{
}

SettingsStore::Subscription& SettingsStore::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        end();
        m_store = std::exchange(other.m_store, nullptr);
        m_id = other.m_id;
    }
    return *this;
}

SettingsStore::Subscription::~Subscription()
{
    end();
}

void SettingsStore::Subscription::end()
{
    if (m_store)
        m_store->m_listeners.erase(m_id);
    m_store = nullptr;
}

} // namespace zuz

#pragma once

#include <functional>
#include <map>
#include <string>

namespace zuz {

// The per-user store of text values, addressed by section and key (application "ZUZ").
// Section names may hold blanks and the characters of a callsign; "Setup " and "Setup"
// are two sections.
//
// A store tells who listens when a stored text changes, whichever window or tool wrote it,
// so that what depends on a setting follows it without being told by the writer.
class SettingsStore {
public:
    // Hears the section and the key whose text changed.
    using Listener = std::function<void(const std::string& section, const std::string& key)>;

    // Listens while it lives; the store must outlive it.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

    private:
        friend class SettingsStore;
        Subscription(SettingsStore* store, int id)
            : m_store(store)
            , m_id(id)
        {
        }
        void end();

        SettingsStore* m_store = nullptr;
        int m_id = 0;
    };

    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    virtual ~SettingsStore() = default;

    // The stored text, or `fallback` when the entry does not exist.
    virtual std::string read(const std::string& section, const std::string& key,
                             const std::string& fallback) const = 0;

    // Creates or replaces the entry; it persists after the program ends. The listeners
    // hear of it when the stored text changed.
    void write(const std::string& section, const std::string& key, const std::string& value);

    [[nodiscard]] Subscription listen(Listener listener);

protected:
    virtual void store(const std::string& section, const std::string& key,
                       const std::string& value) = 0;

private:
    std::map<int, Listener> m_listeners;
    int m_nextListener = 1;
};

} // namespace zuz

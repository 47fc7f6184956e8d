/*
 * Shows desktop notifications through asynchronous Notify calls and keeps the caller's key for
 * each id the service returns. The service's ActionInvoked signal turns a click on a known id into
 * activated, and NotificationClosed forgets that id. A key is stored only when the Notify reply
 * arrives, so an action on an id not yet stored emits nothing.
 */
#include "platform/DBusNotifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace zuz {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = Service;
// The action a click on the notification's body invokes.
const QString DefaultAction = QStringLiteral("default");
// How long a notification call may wait for the service.
constexpr int CallTimeoutMs = 5000;

} // namespace

DBusNotifier::DBusNotifier(QObject* parent, const QDBusConnection& bus)
    : Notifier(parent)
    , m_bus(bus)
{
    // Without a connected bus no signal is subscribed, and notify returns at once as well.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(takeAction(uint, QString)));
    m_bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(forget(uint)));
}

void DBusNotifier::notify(const QString& summary, const QString& body, const QString& key)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // Notify's arguments: application name, replaced id 0 for a new notification, icon, summary,
    // body, actions as id and label pairs, no hints, and expiry -1 for the server's own choice.
    call << QStringLiteral("QOR_ZUZ") << uint(0) << QStringLiteral("qor_zuz") << summary << body
         << QStringList{DefaultAction, summary} << QVariantMap() << -1;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                if (reply.isError())
                    return;
                // At 64 keys the smallest id is removed before the new one goes in, so the table
                // never holds more than 64.
                if (m_keys.size() >= KeptNotifications) {
                    const QList<uint> ids = m_keys.keys();
                    m_keys.remove(*std::min_element(ids.begin(), ids.end()));
                }
                m_keys.insert(reply.value(), key);
            });
}

void DBusNotifier::takeAction(uint id, const QString& action)
{
    const auto found = m_keys.constFind(id);
    if (found != m_keys.constEnd() && action == DefaultAction)
        emit activated(*found);
}

void DBusNotifier::forget(uint id)
{
    m_keys.remove(id);
}

} // namespace zuz

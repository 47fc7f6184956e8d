#pragma once

#include "platform/Notifier.h"

#include <QDBusConnection>
#include <QHash>

namespace zuz {

// Desktop notifications through the freedesktop notification service on the session bus.
// Without a bus or a service, or with one that does not answer, nothing is shown and
// nothing fails: the call is made without waiting and its failure is dropped.
class DBusNotifier final : public Notifier {
    Q_OBJECT

public:
    // On `bus`, the session bus unless a test gives another.
    explicit DBusNotifier(QObject* parent = nullptr,
                          const QDBusConnection& bus = QDBusConnection::sessionBus());

    void notify(const QString& summary, const QString& body, const QString& key) override;

private slots:
    void takeAction(uint id, const QString& action);
    void forget(uint id);

private:
    // The key of each notification still shown, by the id the service gave it; the
    // oldest go first beyond a few, should the service never say they closed.
    static constexpr int KeptNotifications = 64;
    QDBusConnection m_bus;
    QHash<uint, QString> m_keys;
};

} // namespace zuz

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace test {

// A D-Bus session of the test's own, on which the program and the test meet the
// accessibility bus as a screen reader does: the bus launcher and the registry start on
// demand. The daemon leads a process group of its own, which every process it starts
// joins, so that all of them end with it.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Starts the daemon for clients of `environment` (an X display's); on failure `error`
    // says why.
    bool start(const QProcessEnvironment& environment, QString& error);
    // The address clients give as DBUS_SESSION_BUS_ADDRESS.
    QString address() const { return m_address; }
    // Ends the daemon and every process of its group.
    void stop();

private:
    QProcess m_daemon;
    qint64 m_group = 0;
    QString m_address;
};

} // namespace test

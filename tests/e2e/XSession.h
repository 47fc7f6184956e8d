#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace test {

// A top-level X window: its id and title.
struct XWindow {
    QString id;
    QString name;
};

// An X server of the test's own (Xvfb on a free display) with openbox managing its
// windows, so a new window takes the focus as on a desktop; keys and clicks go through
// xdotool's XTEST, as from a real keyboard and mouse, and ImageMagick takes the pictures.
class XSession {
public:
    // `home` is the HOME of the window manager and of every client; `screen` the size of
    // the screen in pixels.
    XSession(QString home, QString openboxConfig, QSize screen = {1440, 900});
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager; on failure `error` says why.
    bool start(QString& error);
    // The environment of a client of this display.
    QProcessEnvironment environment() const { return m_environment; }

    // Each text is a key name or combination as xdotool spells it ("Return", "ctrl+a").
    void keys(const QStringList& names);
    // Types the text key by key.
    void type(const QString& text);
    // Clicks (once or twice, a double click) at a point of a window. A click that follows
    // the previous one closely waits out the double-click time, so that the program does
    // not take the two for a double click.
    void click(const QString& windowId, QPoint at, int count = 1);

    // Brings a window forward with the keys, as a click on it in a task bar does.
    bool activate(const QString& windowId);

    // The ids of the windows of a process that are on the screen, menus included.
    QStringList visibleWindows(qint64 pid) const;
    // The window that holds the focus, if any.
    std::optional<XWindow> activeWindow() const;
    // Polls the focused window until `wanted` accepts it; nothing after the time-out.
    std::optional<XWindow> waitForActiveWindow(const std::function<bool(const XWindow&)>& wanted,
                                               int timeoutMs) const;

    // A picture of one window's content, or of the whole screen.
    QImage grab(const QString& windowId) const;
    bool screenshot(const QString& path) const;

private:
    // Runs an X tool to its end; its standard output, or nothing when it failed.
    std::optional<QString> run(const QString& program, const QStringList& arguments) const;
    bool startServer(QString& error);
    bool startWindowManager(QString& error);

    QString m_home;
    QString m_openboxConfig;
    QSize m_screen;
    QProcessEnvironment m_environment;
    QProcess m_server;
    QProcess m_windowManager;
    QElapsedTimer m_sinceClick;
};

// Takes the whole screen into `folder` as "<NN>-<name>.png", NN counting the pictures taken
// so far; a failure is told and the test goes on.
void numberedScreenshot(const XSession& x, const QString& folder, int& taken, const QString& name);

// Calls `condition` every few milliseconds until it holds or `timeoutMs` have passed; the
// test's own events are handled in between.
bool pollUntil(const std::function<bool()>& condition, int timeoutMs);

} // namespace test

/*
 * Starts a headless X server and a window manager as child processes, builds the environment every
 * client of that display must use, and drives input and pictures by running command-line tools in
 * that environment. start must come first: startServer fills m_environment, on which
 * startWindowManager and every later tool call depend. Each tool runs as a short-lived QProcess
 * waited on to its end; failure comes back as an empty optional, a null image or false.
 * m_sinceClick links successive clicks so they are spaced apart.
 */
#include "e2e/XSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

namespace test {
namespace {

constexpr int ToolTimeoutMs = 15000;
constexpr int StartTimeoutMs = 15000;
// Above Qt's double-click interval (400 ms unless a desktop theme says otherwise).
constexpr qint64 DoubleClickMs = 500;

// A process that is not running is left alone; otherwise SIGTERM, three seconds, then a kill and
// three more seconds.
void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

bool pollUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The time-out is checked only after a failed try, so a slow condition can overrun timeoutMs
    // by its own duration plus one 15 ms wait.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // The test's own servers (a cluster) answer the program meanwhile.
        QTest::qWait(15);
    }
    return true;
}

XSession::XSession(QString home, QString openboxConfig, QSize screen)
    : m_home(std::move(home))
    , m_openboxConfig(std::move(openboxConfig))
    , m_screen(screen)
{
}

// The window manager is ended before the server it is a client of.
XSession::~XSession()
{
    stop(m_windowManager);
    stop(m_server);
}

bool XSession::start(QString& error)
{
    // The window manager is not started when the server failed.
    return startServer(error) && startWindowManager(error);
}

bool XSession::startServer(QString& error)
{
    // The server picks a free display and writes its number to the given descriptor.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // Output is gathered until the display number's newline arrives or Xvfb exits.
    QByteArray number;
    const bool ready = pollUntil(
        [&] {
            m_server.waitForReadyRead(50);
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    if (!ready || !number.contains('\n')) {
        error = QStringLiteral("Xvfb did not start: ") + m_server.errorString() +
                QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }

    m_environment = QProcessEnvironment::systemEnvironment();
    // The number is trimmed of its newline: an output of "5\n" gives DISPLAY ":5".
    m_environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(number.trimmed()));
    m_environment.insert(QStringLiteral("HOME"), m_home);
    // Nothing of the desktop session that runs the tests may reach this one.
    for (const char* name : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY",
                             "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"})
        m_environment.remove(QString::fromLatin1(name));
    // Each variable gets a folder under home named in lower case, XDG_CONFIG_HOME becoming
    // home/xdg_config_home, readable only by its owner as XDG_RUNTIME_DIR must be.
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = m_home + u'/' + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        m_environment.insert(QString::fromLatin1(name), folder);
    }
    return true;
}

bool XSession::startWindowManager(QString& error)
{
    // openbox runs the --startup command once it is up; the file that command creates is the sign
    // of readiness.
    const QString readyFile = m_home + QStringLiteral("/openbox-started");
    m_windowManager.setProcessEnvironment(m_environment);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"),
                          {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"),
                           m_openboxConfig, QStringLiteral("--startup"),
                           QStringLiteral("touch \"%1\"").arg(readyFile)});
    const bool ready = pollUntil(
        [&] {
            return QFileInfo::exists(readyFile) || m_windowManager.state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
    if (!ready || !QFileInfo::exists(readyFile)) {
        error = QStringLiteral("openbox did not start: ") + m_windowManager.errorString();
        return false;
    }
    return true;
}

std::optional<QString> XSession::run(const QString& program, const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start(program, arguments);
    // A tool that outlasts ToolTimeoutMs is killed and reaped; that, a crash or a non-zero exit
    // all give nothing, while a success with no output gives an empty string.
    if (!tool.waitForFinished(ToolTimeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

void XSession::keys(const QStringList& names)
{
    // The names follow "key" in one run, so xdotool presses them in order, as with "alt+f" then
    // "o".
    run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names);
}

void XSession::type(const QString& text)
{
    // 12 ms pass between keystrokes.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"), text});
}

void XSession::click(const QString& windowId, QPoint at, int count)
{
    // If the last click ended 200 ms ago, this waits 300 ms; after 500 ms or more, or before any
    // click, it does not wait. msleep blocks without handling events.
    const qint64 left = m_sinceClick.isValid() ? DoubleClickMs - m_sinceClick.elapsed() : 0;
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
    // The pointer comes to the point from a little aside, as a hand brings it: a press with
    // no motion before it, on a window that a message box had blocked, was lost to Qt.
    const auto moveTo = [&](QPoint point) {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"),
                           QStringLiteral("--window"),  windowId,
                           QString::number(point.x()),  QString::number(point.y())};
    };
    // One xdotool run chains the moves and the click: 20 px right of the point, onto it, then
    // button 1 count times 80 ms apart; --sync waits until the pointer has arrived.
    run(QStringLiteral("xdotool"),
        moveTo(at + QPoint(20, 0)) + moveTo(at) +
            QStringList{QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    // The gap is measured from the end of the tool's run.
    m_sinceClick.start();
}

bool XSession::activate(const QString& windowId)
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId})
        .has_value();
}

QStringList XSession::visibleWindows(qint64 pid) const
{
    const auto ids =
        run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--pid"), QString::number(pid)});
    // xdotool prints one id per line; a failed run gives an empty list.
    return ids ? ids->split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

std::optional<XWindow> XSession::activeWindow() const
{
    const auto id = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    // The output is the id and a newline; empty output means no window.
    if (!id || id->trimmed().isEmpty())
        return std::nullopt;
    const QString windowId = id->trimmed();
    auto name = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId});
    if (!name)
        return std::nullopt;
    // A title may begin with blanks; only the line end is the tool's.
    if (name->endsWith(u'\n'))
        name->chop(1);
    return XWindow{windowId, *name};
}

std::optional<XWindow>
XSession::waitForActiveWindow(const std::function<bool(const XWindow&)>& wanted,
                              int timeoutMs) const
{
    std::optional<XWindow> found;
    pollUntil(
        [&] {
            found = activeWindow();
            return found && wanted(*found);
        },
        timeoutMs);
    // The poll's result is not used: the last window read is tested again, so a window that wanted
    // refused yields nothing.
    return found && wanted(*found) ? found : std::nullopt;
}

QImage XSession::grab(const QString& windowId) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                          windowId, QStringLiteral("png:-")});
    // import writes the PNG to standard output; a time-out or a non-zero exit gives a null image.
    if (!tool.waitForFinished(ToolTimeoutMs) || tool.exitCode() != 0)
        return {};
    return QImage::fromData(tool.readAllStandardOutput(), "PNG");
}

bool XSession::screenshot(const QString& path) const
{
    // The root window is the whole screen, written straight to path.
    return run(QStringLiteral("import"),
               {QStringLiteral("-silent"), QStringLiteral("-window"), QStringLiteral("root"), path})
        .has_value();
}

void numberedScreenshot(const XSession& x, const QString& folder, int& taken, const QString& name)
{
    // taken is raised before use: with taken 0 and name "main" the file is "<folder>/01-main.png"
    // and taken becomes 1.
    const QString file =
        QStringLiteral("%1/%2-%3.png").arg(folder).arg(++taken, 2, 10, QLatin1Char('0')).arg(name);
    if (!x.screenshot(file))
        qWarning().noquote() << "No screenshot" << file;
}

} // namespace test

// qor_zuz: builds the services, wires them and starts the main window.

#include "Main.h"
#include "IniSettingsStore.h"
#include "MessageBoxPrompt.h"
#include "ProgramDirectory.h"
#include "SystemClock.h"
#include "help/VersionHistory.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <iostream>
#include <string_view>

namespace {

bool asksForVersion(int argc, char* argv[])
{
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument) == "--version";
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before any window: scripts and package checks ask it without a display.
    if (asksForVersion(argc, argv)) {
        std::cout << "qor_zuz " << zuz::version::ProgramVersion << '\n';
        return 0;
    }
    // The embedded web views share the windows' graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZUZ"));
    QApplication::setApplicationName(QStringLiteral("QOR_ZUZ"));
    // The desktop entry and the installed icon, so that task bars show the program's own.
    QGuiApplication::setDesktopFileName(QStringLiteral("qor_zuz"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("qor_zuz")));

    zuz::MessageBoxPrompt prompt;
    zuz::SystemClock clock;
    zuz::IniSettingsStore settings;
    zuz::AppContext context{prompt, clock, settings, zuz::programDirectory()};

    zuz::Main window(context);
    window.start();
    return QApplication::exec();
}

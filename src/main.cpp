// qor_zuz: builds the services, wires them and starts the main window.

#include "ui/app/Main.h"
#include "core/help/VersionHistory.h"
#include "core/station/Settings.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProgramDirectory.h"
#include "platform/SystemClock.h"
#include "ui/common/AccessibleNotice.h"
#include "ui/common/MessageBoxPrompt.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

bool asksForVersion(int argc, char* argv[])
{
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument) == "--version";
    });
}

// Whatever escapes the window is told in the station's language before the program ends;
// every change of a file is whole or not made, so nothing is half written.
void tellUnexpected(zuz::UserPrompt& prompt, zuz::SettingsStore& store, const char* what)
{
    zuz::Settings settings(store);
    const std::string message =
        zuz::fill(zuz::text(zuz::TextId::UnexpectedError,
                            settings.languageOrDefault(settings.stationCallsign())),
                  {what});
    std::cerr << message << '\n';
    prompt.inform(message);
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
    // Before any window: screen readers query each control's interface once.
    zuz::accessible::installInterfaces();

    zuz::MessageBoxPrompt prompt;
    zuz::SystemClock clock;
    zuz::IniSettingsStore settings;
    try {
        zuz::AppContext context{prompt, clock, settings, zuz::programDirectory()};
        zuz::Main window(context);
        window.start();
        return QApplication::exec();
    } catch (const std::exception& error) {
        tellUnexpected(prompt, settings, error.what());
    } catch (...) {
        tellUnexpected(prompt, settings, "?");
    }
    return 1;
}

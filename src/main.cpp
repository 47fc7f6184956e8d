// qor_zuz: builds the services, wires them and starts the main window.

#include "Main.h"
#include "IniSettingsStore.h"
#include "MessageBoxPrompt.h"
#include "ProgramDirectory.h"
#include "SystemClock.h"
#include "station/Settings.h"
#include "texts/Placeholders.h"
#include "texts/Texts.h"

#include <QApplication>

#include <exception>
#include <iostream>

namespace {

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
    // The embedded web views share the windows' graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZUZ"));
    QApplication::setApplicationName(QStringLiteral("QOR_ZUZ"));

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

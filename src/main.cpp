// qor_zuz: builds the services, wires them and starts the main window.

#include "Main.h"
#include "IniSettingsStore.h"
#include "MessageBoxPrompt.h"
#include "ProgramDirectory.h"
#include "SystemClock.h"

#include <QApplication>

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
    zuz::AppContext context{prompt, clock, settings, zuz::programDirectory()};

    zuz::Main window(context);
    window.start();
    return QApplication::exec();
}

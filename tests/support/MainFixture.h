#pragma once

#include "core/log/LogFile.h"
#include "core/station/Settings.h"
#include "platform/IniSettingsStore.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompt.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "ui/app/Main.h"
#include "ui/common/AppContext.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zuz::test {

// A program folder and a settings file of their own, the scripted prompt, a fixed clock,
// and the main window built on them.
struct MainFixture {
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FixedClock clock;
    std::unique_ptr<IniSettingsStore> store =
        std::make_unique<IniSettingsStore>(dir.filePath(QStringLiteral("ZUZ.ini")));
    Settings settings{*store};
    AppContext context{prompt, clock, *store,
                       dir.filePath(QStringLiteral("program")).toStdString()};
    std::unique_ptr<Main> main;

    MainFixture() { std::filesystem::create_directories(context.programDirectory); }

    Main& start()
    {
        main = std::make_unique<Main>(context);
        main->start();
        // Keys go to the focus widget of the active window, as on a desktop.
        main->activateWindow();
        (void)keyboard::waitActive(main.get());
        return *main;
    }

    template <typename T = QWidget> T* find(const char* objectName) const
    {
        return main->findChild<T*>(QString::fromUtf8(objectName));
    }

    std::filesystem::path logPath(const std::string& callsign) const
    {
        return context.programDirectory / LogFile::fileName(callsign);
    }
};

// Answers the next modal Station window from inside its event loop: types `typed` into
// its callsign and validates, or closes it when `typed` is null.
inline void answerStationWindow(const char* typed)
{
    QTimer::singleShot(0, [typed] {
        auto* station = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(station);
        QCOMPARE(station->objectName(), QStringLiteral("Station"));
        if (!typed) {
            station->reject();
            return;
        }
        const bool active = keyboard::waitActive(station);
        auto* field = station->findChild<QLineEdit*>(QStringLiteral("New_Indicatif"));
        // A failed step closes the window, which would otherwise wait for ever.
        if (!active || !keyboard::type(field, QString::fromLatin1(typed))) {
            station->reject();
            QFAIL("the station window could not be answered from the keyboard");
        }
        station->findChild<QPushButton*>(QStringLiteral("Validation"))->click();
    });
}

// Deletes every top-level window: the windows a test opened outlive its main window, and
// the next test must not find them.
inline void deleteTopLevelWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QPointer<QWidget>& window : QList<QPointer<QWidget>>(windows.begin(), windows.end()))
        delete window.data(); // null when its parent window took it along
}

} // namespace zuz::test

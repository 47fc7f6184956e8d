#pragma once

#include "core/log/LogFile.h"
#include "core/sites/SiteList.h"
#include "platform/IniSettingsStore.h"
#include "support/FixedClock.h"
#include "support/ScriptedPrompt.h"
#include "support/TestFiles.h"
#include "ui/common/AppContext.h"
#include "ui/common/EntryState.h"
#include "ui/document/LogDocument.h"

#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zuz::test {

// A program folder and settings file of their own, the scripted prompt and a fixed
// clock, for a secondary window of station F4ABC built on them.
struct WindowFixture {
    static constexpr const char* Station = "F4ABC";

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FixedClock clock;
    IniSettingsStore store{dir.filePath(QStringLiteral("ZUZ.ini"))};
    AppContext context{prompt, clock, store, dir.path().toStdString()};

    std::filesystem::path logPath() const
    {
        return context.programDirectory / LogFile::fileName(Station);
    }
    void writeLog(const std::vector<std::string>& lines) const { writeLines(logPath(), lines); }
    void writeSites(const std::vector<std::string>& lines) const
    {
        writeLines(SiteList(context.programDirectory).path(), lines);
    }

    // The log of `station` as a window is handed it, read as the file is now.
    LogDocument& log(const char* station = Station)
    {
        if (!document) {
            state = std::make_unique<EntryState>(context.programDirectory);
            state->setStationCallsign(station);
            state->setLanguage(language);
            document = std::make_unique<LogDocument>(context, *state, nullptr);
        }
        document->load();
        return *document;
    }

    Language language = Language::Francais; // of the log's messages
    std::unique_ptr<EntryState> state;
    std::unique_ptr<LogDocument> document;
};

// The child of `window` named `objectName`; fails the test when there is none.
template <typename T = QWidget> T* child(const QWidget* window, const char* objectName)
{
    T* found = window->findChild<T*>(QString::fromUtf8(objectName));
    if (!found)
        qFatal("no control named %s", objectName);
    return found;
}

} // namespace zuz::test

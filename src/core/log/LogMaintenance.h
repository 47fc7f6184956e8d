#pragma once

#include "core/adif/AdifImport.h"
#include "core/adif/StandardAdifExport.h"
#include "core/services/Clock.h"
#include "core/services/UserPrompt.h"
#include "core/texts/Language.h"
#include "core/texts/Texts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// The tools that work on a station's whole log (sort, ADIF export, ADIF import, site-name
// refresh) with the questions and messages the operator sees, in the station's language.
// The main window and the command-line tool run the same workflows; only the prompt and
// what happens after a change of the log differ.
//
// Every tool checks that the log exists first: a station's log is created with the
// station, so a missing one means a wrong folder or callsign, and no tool creates it.
class LogMaintenance {
public:
    enum class Result { Done, Cancelled, Failed };
    // What an export does when its file exists already: the window asks, No by default;
    // a script's export keeps the file unless told to replace it.
    enum class ExistingFile { Ask, Keep, Replace };

    // The filter of the import's file dialog.
    static constexpr std::string_view AdifFilter = ".adi (adi)|*.adi";

    LogMaintenance(UserPrompt& prompt, const Clock& clock, std::filesystem::path directory,
                   std::string callsign, Language language);

    // Runs after the log file has changed and before the closing message, so that a window
    // shows the new log while the message is up.
    void setLogChanged(std::function<void()> logChanged) { m_logChanged = std::move(logChanged); }
    void setImportProgress(AdifImport::Progress progress) { m_progress = std::move(progress); }
    void setExistingFile(ExistingFile existingFile) { m_existingFile = existingFile; }

    // Sorts the log by date and time; no message when all goes well.
    Result SortLog();
    // Writes "<callsign>_ZUZ_dd_mm_yyyy.adi" and tells its name.
    Result exportAdif();
    // Writes the selected contacts as standard ADIF 3.1 to "<callsign>_ZUZ_ADIF3_dd_mm_yyyy.adi"
    // (with what a selection holds in the name) and tells its name and how many contacts went
    // into it. Neither export replaces an existing file unless ExistingFile allows it.
    Result exportStandardAdif(const StandardAdifExport::Selection& selection);
    // Warns where the reference must be, asks for the file, imports it, sorts the log and
    // tells how many contacts took each default, how many records were refused, then how
    // many contacts were added, were already in the log and were refused.
    Result importAdif();
    // The counts of the last import that reached the log; all zero before one.
    const AdifImport::Report& lastImport() const { return m_lastImport; }
    // Fills the blank site names from the site list and says it is done.
    Result RefreshSiteNames();

private:
    void tell(TextId id, std::string_view detail = {});
    // The message `id` naming `file`, followed by the cause of its failure when known.
    void tell(TextId id, const std::filesystem::path& file, const std::optional<FileError>& cause);
    bool logExists();
    // Whether an export may write `target`, named `shown` in the messages: when it exists,
    // as ExistingFile says. nullopt when it may; else the export's result.
    std::optional<Result> refuseToReplace(const std::filesystem::path& target,
                                          const std::string& shown);
    Result logChanged();
    Result importFile(const std::filesystem::path& file);

    UserPrompt& m_prompt;
    const Clock& m_clock;
    std::filesystem::path m_directory;
    std::string m_callsign;
    Language m_language;
    std::function<void()> m_logChanged;
    AdifImport::Progress m_progress;
    AdifImport::Report m_lastImport;
    ExistingFile m_existingFile = ExistingFile::Ask;
};

} // namespace zuz

/*
 * Runs the log tools of the menus for one station's log in one directory: sorting, two ADIF
 * exports, ADIF import and the refresh of site names. Each tool first checks that the log exists
 * and then hands the work to its own module. Every outcome becomes a message through the
 * UserPrompt. A change that succeeds calls the m_logChanged callback, when set, so the caller can
 * reload. Exports first ask refuseToReplace whether an existing target may be overwritten,
 * following the m_existingFile policy.
 */
#include "core/log/LogMaintenance.h"

#include "core/adif/AdifExport.h"
#include "core/common/Windows1252.h"
#include "core/log/LogFile.h"
#include "core/log/LogSort.h"
#include "core/log/SiteNameRefresh.h"
#include "core/sites/SiteList.h"
#include "core/texts/FileErrorText.h"
#include "core/texts/Placeholders.h"

#include <system_error>

namespace zuz {

LogMaintenance::LogMaintenance(UserPrompt& prompt, const Clock& clock,
                               std::filesystem::path directory, std::string callsign,
                               Language language)
    : m_prompt(prompt)
    , m_clock(clock)
    , m_directory(std::move(directory))
    , m_callsign(std::move(callsign))
    , m_language(language)
{
}

void LogMaintenance::tell(TextId id, std::string_view detail)
{
    // The detail is appended straight after the text, with no separator.
    m_prompt.inform(std::string(text(id, m_language)) + std::string(detail));
}

void LogMaintenance::tell(TextId id, const std::filesystem::path& file,
                          const std::optional<FileError>& cause)
{
    m_prompt.inform(fileFailureMessage(id, file, cause, m_language));
}

bool LogMaintenance::logExists()
{
    // Built only to test for the file; nothing is read here.
    const LogFile log(m_directory, m_callsign);
    if (log.exists())
        return true;
    tell(TextId::LogMissing, log.path().string());
    return false;
}

std::optional<LogMaintenance::Result>
LogMaintenance::refuseToReplace(const std::filesystem::path& target, const std::string& shown)
{
    // A folder of that name is no file to replace: the writing says why it fails.
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link counts as an existing file to
    // replace, even one that points to a folder.
    const auto status = std::filesystem::symlink_status(target, error);
    // A status that cannot be read counts as absent; the write that follows then reports the real
    // cause.
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return std::nullopt;
    switch (m_existingFile) {
    case ExistingFile::Replace:
        return std::nullopt;
    case ExistingFile::Ask:
        // No is the question's default answer, so the old file is kept unless the user confirms.
        if (m_prompt.confirm(fill(text(TextId::ExportReplaceQuestion, m_language), {shown}),
                             UserPrompt::Answer::No))
            return std::nullopt;
        return Result::Cancelled;
    case ExistingFile::Keep:
        // Under the Keep policy the user is told and the export fails, without being asked.
        m_prompt.inform(fill(text(TextId::ExportNotReplaced, m_language), {shown}));
        return Result::Failed;
    }
    return Result::Failed;
}

LogMaintenance::Result LogMaintenance::logChanged()
{
    if (m_logChanged)
        m_logChanged();
    return Result::Done;
}

LogMaintenance::Result LogMaintenance::SortLog()
{
    if (!logExists())
        return Result::Failed;
    const LogFile log(m_directory, m_callsign);
    // failureMessage gives nullopt only for Done, so any text here is a failure.
    const auto failure = failureMessage(LogSort::SortLog(log), log.path(), m_language);
    if (!failure)
        return logChanged();
    m_prompt.inform(*failure);
    return Result::Failed;
}

LogMaintenance::Result LogMaintenance::exportAdif()
{
    if (!logExists())
        return Result::Failed;
    const LogFile log(m_directory, m_callsign);
    // The name is built from the local time. The standard export instead passes the UTC time to
    // its export.
    const std::string fileName = AdifExport::fileName(m_callsign, m_clock.localNow());
    // The file name is held as Windows-1252 bytes. The conversion serves only the messages, while
    // the unconverted name is used for the path.
    const std::string shownName = windows1252::toUtf8(fileName);
    if (const auto refused = refuseToReplace(m_directory / fileName, shownName))
        return *refused;
    const auto exported = AdifExport::exportLog(log, m_directory, fileName, m_callsign, m_language);
    switch (exported.outcome) {
    case AdifExport::Outcome::Done:
        m_prompt.inform(fill(text(TextId::AdifExported, m_language), {shownName}));
        return Result::Done;
    case AdifExport::Outcome::LogMissing:
        tell(TextId::LogMissing, log.path().string());
        return Result::Failed;
    case AdifExport::Outcome::LogUnreadable:
        tell(TextId::LogUnreadable, log.path(), exported.fileError);
        return Result::Failed;
    case AdifExport::Outcome::Unwritable:
        tell(TextId::AdifNotWritten, m_directory / shownName, exported.fileError);
        return Result::Failed;
    }
    return Result::Failed;
}

LogMaintenance::Result
LogMaintenance::exportStandardAdif(const StandardAdifExport::Selection& selection)
{
    // A selection that refuses itself stops before the log is even checked.
    if (const auto refusal = selection.refusal()) {
        tell(*refusal);
        return Result::Failed;
    }
    if (!logExists())
        return Result::Failed;
    const LogFile log(m_directory, m_callsign);
    const auto target =
        m_directory / StandardAdifExport::fileName(m_callsign, m_clock.localNow(), selection);
    const std::string shownTarget = windows1252::toUtf8(target.string());
    if (const auto refused = refuseToReplace(target, shownTarget))
        return *refused;
    const auto exported =
        StandardAdifExport::exportLog(log, target, m_callsign, m_clock.utcNow(), selection);
    switch (exported.outcome) {
    case StandardAdifExport::Outcome::Done:
        m_prompt.inform(fill(text(TextId::StandardAdifExported, m_language),
                             {shownTarget, std::to_string(exported.written)}));
        return Result::Done;
    case StandardAdifExport::Outcome::NothingSelected:
        tell(TextId::UploadNothingSelected);
        return Result::Failed;
    case StandardAdifExport::Outcome::LogMissing:
        tell(TextId::LogMissing, log.path().string());
        return Result::Failed;
    case StandardAdifExport::Outcome::LogUnreadable:
        tell(TextId::LogUnreadable, log.path(), exported.fileError);
        return Result::Failed;
    case StandardAdifExport::Outcome::Unwritable:
        tell(TextId::AdifNotWritten, target, exported.fileError);
        return Result::Failed;
    }
    return Result::Failed;
}

LogMaintenance::Result LogMaintenance::importAdif()
{
    if (!logExists())
        return Result::Failed;
    // The warning comes before the file dialog, so declining it asks for no file.
    if (!m_prompt.confirm(std::string(text(TextId::AdifImportWarning, m_language))))
        return Result::Cancelled;
    const auto file =
        m_prompt.chooseFileToOpen(std::string(text(TextId::Mnu_Import_ADIF, m_language)),
                                  std::string(AdifFilter), m_directory);
    // An empty path from the dialog is treated the same as a closed dialog.
    if (!file || file->empty()) {
        tell(TextId::AdifNoFileChosen);
        return Result::Cancelled;
    }
    return importFile(*file);
}

LogMaintenance::Result LogMaintenance::importFile(const std::filesystem::path& file)
{
    const LogFile log(m_directory, m_callsign);
    const auto report = AdifImport::importFile(file, log, SiteList(m_directory), m_progress);
    switch (report.outcome) {
    case AdifImport::Outcome::Done:
        // Called before the messages, so the log is reloaded whatever the user does with them.
        logChanged();
        // One message per kind of default, not one per record: a file of thousands of
        // records without a band would otherwise ask for thousands of clicks.
        for (const auto& count : report.defaults)
            m_prompt.inform(AdifImport::defaultMessage(count, m_language));
        // The refused count appears both in this separate message and in the summary after it.
        if (report.refused > 0) {
            m_prompt.inform(
                fill(text(TextId::AdifRefused, m_language), {std::to_string(report.refused)}));
        }
        m_prompt.inform(fill(text(TextId::AdifImportSummary, m_language),
                             {std::to_string(report.imported), std::to_string(report.duplicates),
                              std::to_string(report.refused)}));
        // Only a finished import is kept as the last import.
        m_lastImport = report;
        return Result::Done;
    case AdifImport::Outcome::FileUnreadable:
        tell(TextId::AdifUnreadable, file, report.fileError);
        return Result::Failed;
    case AdifImport::Outcome::NoRecord:
        tell(TextId::AdifNoRecord, file.string());
        return Result::Failed;
    case AdifImport::Outcome::LogUnwritable:
        tell(TextId::LogUnwritable, log.path(), report.fileError);
        return Result::Failed;
    case AdifImport::Outcome::LogRefused:
        m_prompt.inform(*failureMessage(*report.logRefusal, log.path(), m_language));
        return Result::Failed;
    case AdifImport::Outcome::Cancelled:
        tell(TextId::AdifImportCancelled);
        return Result::Cancelled;
    }
    return Result::Failed;
}

LogMaintenance::Result LogMaintenance::RefreshSiteNames()
{
    if (!logExists())
        return Result::Failed;
    const LogFile log(m_directory, m_callsign);
    // The site list is read from the same directory as the log.
    const SiteList sites(m_directory);
    const auto refresh = SiteNameRefresh::RefreshSiteNames(log, sites);
    switch (refresh.outcome) {
    case SiteNameRefresh::Outcome::Done:
        // The log is reloaded before the user is told that the names were refreshed.
        logChanged();
        tell(TextId::SiteNamesRefreshed);
        return Result::Done;
    case SiteNameRefresh::Outcome::SiteListUnreadable:
        tell(TextId::RefreshSiteListUnreadable, sites.path(), refresh.fileError);
        return Result::Failed;
    case SiteNameRefresh::Outcome::LogUnwritable:
        tell(TextId::LogUnwritable, log.path(), refresh.fileError);
        return Result::Failed;
    case SiteNameRefresh::Outcome::LogRefused:
        m_prompt.inform(*failureMessage(*refresh.logRefusal, log.path(), m_language));
        return Result::Failed;
    }
    return Result::Failed;
}

} // namespace zuz

/*
 * Reads and changes one station's log file. Each change method first calls hold(), which takes the
 * LogLock and checks that the file may be written. It then either appends in place, or reads all
 * lines, edits them in memory and writes the whole log back through rewrite. The lock is released
 * when the LogHold leaves scope at the end of the method. Results travel as LogChange values,
 * which failureMessage turns into text for the user. Reads made without a hold treat a missing
 * file as an empty log.
 */
#include "core/log/LogFile.h"

#include "core/log/LogLock.h"

#include "core/common/FixedColumns.h"
#include "core/common/TextFile.h"
#include "core/log/DateTimeKey.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/texts/FileErrorText.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <sys/stat.h>

namespace zuz {
namespace {

// Appended to the callsign to form the file name: a callsign X gives "X_ZUZ.log".
constexpr std::string_view LogSuffix = "_ZUZ.log";

std::optional<long long> insertionKey(std::string_view line)
{
    // The ordering key of a line, built from its date and time fields with the Insertion century
    // pivot; nullopt when they cannot be read.
    return dateTimeKey(QsoRecord::field(line, QsoRecord::Date),
                       QsoRecord::field(line, QsoRecord::Time), CenturyPivot::Insertion);
}

// Why the log may not be changed, if it may not: something else than a regular file stands
// in its place, or its owner made it read-only. The mode says so even to root, whom the
// system would let write.
std::optional<LogChange> refusalOf(const std::filesystem::path& path)
{
    // stat follows symbolic links, so a link to a regular file is judged by that file.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt; // an absent log is made by its first contact
    // A folder is reported with EISDIR so that the message names the real cause rather than a
    // generic one.
    if (S_ISDIR(status.st_mode))
        return LogChange{LogChange::Unreadable,
                         FileError::fromErrno(EISDIR, FileError::Cause::Unreadable, path)};
    if (!S_ISREG(status.st_mode))
        return LogChange{LogChange::Unreadable, FileError::notRegular(path)};
    if ((status.st_mode & S_IWUSR) == 0)
        return LogChange{LogChange::ReadOnly};
    return std::nullopt;
}

// True when the file has content whose last line has no line end yet.
bool lacksFinalLineEnd(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // An empty file, or one that cannot be opened, counts as ended, so no blank line is written
    // before the first contact.
    if (!in || in.tellg() <= 0)
        return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

} // namespace

LogChange written(const FileWritten& write)
{
    if (!write)
        return {LogChange::Unwritable, write.error()};
    return LogChange::Done;
}

std::optional<std::string> failureMessage(const LogChange& change,
                                          const std::filesystem::path& logPath, Language language)
{
    const auto headline = [&](TextId id) {
        // Every outcome shares the log's path and the system's cause; only UnsafeLine adds a
        // second line that describes the offending line.
        return fileFailureMessage(id, logPath, change.fileError, language);
    };
    switch (change.outcome) {
    case LogChange::Done:
        return std::nullopt;
    case LogChange::Unreadable:
        return headline(TextId::LogUnreadable);
    case LogChange::Unwritable:
        return headline(TextId::LogUnwritable);
    case LogChange::Busy:
        return headline(TextId::LogBusy);
    case LogChange::LineGone:
        return headline(TextId::LogLineGone);
    case LogChange::Unlockable:
        return headline(TextId::LogUnlockable);
    case LogChange::ReadOnly:
        return headline(TextId::LogReadOnly);
    case LogChange::UnsafeLine:
        return headline(TextId::LogUnsafeLine) + '\n' + change.unsafeLine->describe(language);
    }
    return std::nullopt;
}

LogFile::LogFile(const std::filesystem::path& directory, std::string_view callsign)
    : m_path(directory / fileName(callsign))
{
}

std::string LogFile::fileName(std::string_view callsign)
{
    return std::string(callsign) + std::string(LogSuffix);
}

bool LogFile::exists() const
{
    std::error_code ignored;
    return std::filesystem::exists(m_path, ignored);
}

FileWritten LogFile::CreateLogFile() const
{
    return textfile::writeAtomically(m_path, "");
}

LogHold LogFile::hold() const
{
    auto attempt = LogLock::acquire(m_path);
    if (!attempt) {
        // An attempt with neither a lock nor a failure means another holder kept the log past the
        // wait.
        if (!attempt.failure)
            return {std::nullopt, LogChange::Busy};
        // A folder that is gone is what the operator must mend, whatever file told it.
        if (attempt.failure->cause == FileError::Cause::NotFound)
            return {std::nullopt,
                    {LogChange::Unwritable, FileError{FileError::Cause::NotFound, m_path,
                                                      attempt.failure->systemMessage}}};
        return {std::nullopt, {LogChange::Unlockable, std::move(*attempt.failure)}};
    }
    // Checked only once the lock is held, so no other holder of the lock can replace the file
    // between this check and the change.
    if (auto refusal = refusalOf(m_path))
        return {std::nullopt, std::move(*refusal)};
    // Done under the lock, where no other holder can be midway through a rewrite, so only
    // leftovers of interrupted rewrites are removed.
    textfile::removeStaleTemporaries(m_path);
    // The lock moves into the hold; the log stays held for as long as the caller keeps the
    // returned LogHold.
    return {std::move(attempt.lock), LogChange::Done};
}

LogChange LogFile::readRewritable(std::string& content) const
{
    auto read = readContent();
    if (!read)
        return {LogChange::Unreadable, read.error()};
    // The first unsafe line ends the read; in that case the caller's content is left untouched.
    if (auto unsafe = UnsafeLine::firstIn(*read))
        return LogChange(std::move(*unsafe));
    content = std::move(*read);
    return LogChange::Done;
}

std::optional<std::string> LogFile::unsafeLineMessage(std::string_view content,
                                                      const std::filesystem::path& logPath,
                                                      Language language)
{
    auto unsafe = UnsafeLine::firstIn(content);
    if (!unsafe)
        return std::nullopt;
    return failureMessage(LogChange(std::move(*unsafe)), logPath, language);
}

FileResult<std::vector<std::string>> LogFile::readLines() const
{
    if (!exists())
        return std::vector<std::string>{};
    return textfile::readLines(m_path);
}

FileResult<LogLines> LogFile::readLogLines() const
{
    auto content = readContent();
    if (!content)
        return content.error();
    return LogLines(std::move(*content));
}

FileResult<std::string> LogFile::readContent() const
{
    if (!exists())
        return std::string();
    return textfile::readAll(m_path);
}

LogChange LogFile::AppendLogLine(std::string_view line) const
{
    const LogHold held = hold();
    if (!held)
        return held.refusal;
    // A last line without its line end would otherwise be glued to the new one.
    if (lacksFinalLineEnd(m_path)) {
        // Appending an empty line writes only a line end, which completes the unended last line.
        if (auto ended = textfile::appendLine(m_path, ""); !ended)
            return {LogChange::Unwritable, ended.error()};
    }
    // The new line is appended in place, not through a rewrite of the whole log.
    return written(textfile::appendLine(m_path, line));
}

LogChange LogFile::InsertLogLineByDate(std::string_view line) const
{
    const LogHold held = hold();
    if (!held)
        return held.refusal;
    auto lines = readLines();
    if (!lines)
        return {LogChange::Unreadable, lines.error()};
    // Lines whose date-time cannot be read never decide the place, so they keep their
    // neighbours; a new line without a readable date-time goes to the end.
    auto place = lines->end();
    // Example: existing keys 1, 3, 3, 5 and a new key 3 put the new line after 1 and before the
    // first 3. A keyless line between 1 and 3 is skipped by the search, so it stays before the new
    // line.
    if (const auto key = insertionKey(line)) {
        place = std::find_if(lines->begin(), lines->end(), [&](const std::string& existing) {
            const auto existingKey = insertionKey(existing);
            return existingKey && *existingKey >= *key;
        });
    }
    lines->insert(place, std::string(line));
    return rewrite(*lines);
}

LogChange LogFile::ReplaceLogLine(std::string_view newLine, std::string_view oldLine) const
{
    const LogHold held = hold();
    if (!held)
        return held.refusal;
    auto lines = readLines();
    if (!lines)
        return {LogChange::Unreadable, lines.error()};
    bool replaced = false;
    // Every equal line is replaced, not only the first, so duplicates of one contact change
    // together.
    for (auto& existing : *lines) {
        if (existing == oldLine) {
            existing = newLine;
            replaced = true;
        }
    }
    if (!replaced)
        return LogChange::LineGone;
    return rewrite(*lines);
}

LogChange LogFile::DeleteLogLine(std::string_view line) const
{
    const LogHold held = hold();
    if (!held)
        return held.refusal;
    auto lines = readLines();
    if (!lines)
        return {LogChange::Unreadable, lines.error()};
    // std::erase returns how many lines it removed; zero means the line is no longer there, and
    // then the file is not rewritten.
    if (std::erase(*lines, line) == 0)
        return LogChange::LineGone;
    return rewrite(*lines);
}

ContactedSite LogFile::FindContactedSite(std::string_view reference) const
{
    // A search only, so no hold is taken.
    const auto lines = readLines();
    if (!lines)
        return {lines.error(), std::nullopt, {}, {}};
    ContactedSite found;
    for (const auto& line : *lines) {
        const std::string logged = QsoRecord::field(line, QsoRecord::ReferenceField);
        // The logged field is trimmed before comparison; the given reference is passed as it is.
        if (!Reference::sameSite(columns::trimBlanks(logged), reference))
            continue;
        // Only the first matching line gives the date, while every matching line adds its band and
        // mode.
        if (!found.date)
            found.date = QsoRecord::field(line, QsoRecord::Date);
        found.bands.emplace_back(columns::trimBlanks(QsoRecord::field(line, QsoRecord::Band)));
        found.modes.emplace_back(columns::trimBlanks(QsoRecord::field(line, QsoRecord::Mode)));
    }
    return found;
}

LogChange LogFile::rewrite(const std::vector<std::string>& lines) const
{
    return written(textfile::replaceAtomically(m_path, lines));
}

LogChange LogFile::rewrite(std::string_view content) const
{
    return written(textfile::writeAtomically(m_path, content));
}

textfile::FileReplacement LogFile::replacement(std::optional<std::string_view> current) const
{
    return textfile::FileReplacement(m_path, current);
}

} // namespace zuz

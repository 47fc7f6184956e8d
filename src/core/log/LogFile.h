#pragma once

#include "core/common/FileError.h"
#include "core/common/TextFile.h"
#include "core/log/LogLines.h"
#include "core/log/LogLock.h"
#include "core/log/UnsafeLine.h"
#include "core/texts/Texts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// Outcome of a change of the log file. On failure the file is exactly as it was before.
// Busy: another program held the log for longer than a writer waits (LogLock).
// LineGone: the line to replace or delete is no longer in the file (another program
// changed the log since it was shown); nothing is written rather than touch another line.
// Unlockable: the lock file cannot be opened, so the change could undo another program's.
// ReadOnly: the log's owner made it read-only. UnsafeLine: a rewrite of every line would
// damage one (UnsafeLine.h). Unreadable, Unwritable and Unlockable carry the system's reason.
struct LogChange {
    enum Outcome { Done, Unreadable, Unwritable, Busy, LineGone, Unlockable, ReadOnly, UnsafeLine };

    LogChange(Outcome outcome)
        : outcome(outcome)
    {
    }
    LogChange(Outcome outcome, FileError error)
        : outcome(outcome)
        , fileError(std::move(error))
    {
    }
    explicit LogChange(zuz::UnsafeLine line)
        : outcome(UnsafeLine)
        , unsafeLine(std::move(line))
    {
    }
    bool operator==(Outcome other) const { return outcome == other; }

    Outcome outcome;
    std::optional<FileError> fileError;
    std::optional<zuz::UnsafeLine> unsafeLine;
};

// A log held for one change: the lock, taken once the log was found changeable, or why the
// change may not be made.
struct LogHold {
    std::optional<LogLock> lock;
    LogChange refusal{LogChange::Done};

    explicit operator bool() const { return lock.has_value(); }
};

// The change that a write of the whole log makes: Done, or Unwritable with its cause.
LogChange written(const FileWritten& write);

// The message that tells a failed change of the log at `logPath`, with its path and its
// cause, in `language`; nullopt for Done.
std::optional<std::string> failureMessage(const LogChange& change,
                                          const std::filesystem::path& logPath, Language language);

// The earlier contact with a site, as the entry asks for it.
struct ContactedSite {
    std::optional<FileError> logUnreadable; // why the log could not be searched
    std::optional<std::string> date;        // of the first contact with the site, if any
    // The bands and modes of every contact with the site, blanks trimmed, in log order.
    std::vector<std::string> bands;
    std::vector<std::string> modes;
};

// The log of one station: "<callsign>_ZUZ.log" in the program directory, one contact per
// line. Every call opens the file for one pass and closes it; nothing is kept open.
//
// A missing file reads as an empty log. Lines of any form (short, malformed date, a
// reference without "-") are kept and moved exactly as they are: no change ever drops one.
class LogFile {
public:
    LogFile(const std::filesystem::path& directory, std::string_view callsign);

    static std::string fileName(std::string_view callsign);

    const std::filesystem::path& path() const { return m_path; }
    bool exists() const;

    // Creates the file empty, or empties an existing one.
    FileWritten CreateLogFile() const;

    // Holds the log for a change, once sure it may be changed: a regular file (or none yet)
    // that its owner has not made read-only, and its lock taken. Temporary files of earlier
    // rewrites killed before their end are removed then.
    LogHold hold() const;
    // The content of the held log for a tool that rewrites every line, or why it may not:
    // it cannot be read, or a line would be damaged (UnsafeLine).
    LogChange readRewritable(std::string& content) const;
    // The message the window gives on opening a log that holds an unsafe line, the same
    // the tools give when they refuse it; nullopt for a log they may rewrite.
    static std::optional<std::string> unsafeLineMessage(std::string_view content,
                                                        const std::filesystem::path& logPath,
                                                        Language language);

    // The lines in file order, or why the file exists but cannot be read.
    FileResult<std::vector<std::string>> readLines() const;
    // The whole content, for the tools that work on the whole log at once, or why the file
    // exists but cannot be read.
    FileResult<std::string> readContent() const;
    // The lines over one buffer, as the main list holds them.
    FileResult<LogLines> readLogLines() const;

    LogChange AppendLogLine(std::string_view line) const;
    // Writes the line before the first line of the same or a later date-time.
    LogChange InsertLogLineByDate(std::string_view line) const;
    // Every line equal to `oldLine` becomes `newLine`; with none, nothing is written.
    LogChange ReplaceLogLine(std::string_view newLine, std::string_view oldLine) const;
    // Removes every line equal to `line`.
    LogChange DeleteLogLine(std::string_view line) const;

    // The date of the first line, in file order, whose reference denotes the same site, and
    // the bands and modes of all such lines; a log that exists but cannot be read says so
    // rather than find nothing.
    ContactedSite FindContactedSite(std::string_view reference) const;

    // Replaces the whole content with `lines`, through a temporary file renamed over the
    // log, so that an interruption leaves the old log or the new one, never a part.
    LogChange rewrite(const std::vector<std::string>& lines) const;
    // The same with the whole content, lines already ended by CR LF.
    LogChange rewrite(std::string_view content) const;
    // A replacement of the log written piece by piece through a temporary file;
    // given the log's `current` content, it leaves the log alone when nothing changes.
    textfile::FileReplacement
    replacement(std::optional<std::string_view> current = std::nullopt) const;

private:
    std::filesystem::path m_path;
};

} // namespace zuz

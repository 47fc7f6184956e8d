#pragma once

#include "core/common/FileError.h"
#include "core/log/LogFile.h"
#include "core/services/Clock.h"
#include "core/texts/Texts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// The log as ADIF 3.1 as other loggers and the award's log checking read it: a header
// naming the program and the moment of the export, then one record per contact with the
// award in SIG ("ZUZ") and the site's reference in SIG_INFO, in its four-digit form. Values
// are UTF-8, their lengths counted in bytes; unknown values (mode "XXX", report "XX") are
// left out. (The program's own export keeps its older layout, with the reference in SIG
// and the name in SIG_INFO, which its users' files rely on.)
class StandardAdifExport {
public:
    // The contacts to write: all of them, or those from a date on and/or of one site.
    struct Selection {
        std::optional<std::string> since; // DD/MM/YY, the century as the sort takes it
        std::optional<std::string> reference;

        // True when the log line is selected. A line whose date cannot be read is left
        // out of a selection by date.
        bool selects(std::string_view logLine) const;
        // nullopt when every field given is well formed; else the field at fault. A date
        // of the right form that names no day (31/02/24) is at fault of its own.
        enum class Fault { Since, ImpossibleSince, Reference };
        std::optional<Fault> fault() const;
        // The message that refuses the selection; nullopt when it is well formed.
        std::optional<TextId> refusal() const;
    };

    enum class Outcome { Done, LogMissing, LogUnreadable, Unwritable, NothingSelected };
    struct Result {
        Outcome outcome = Outcome::Done;
        std::size_t written = 0;
        std::optional<FileError> fileError;
    };

    // "<callsign>_ZUZ_ADIF3_dd_mm_yyyy.adi" for the given local date; a selection adds what
    // it holds, so that it never takes the name of the whole log's file: the reference in
    // its four-digit form ("_FFF-0025"), the first day ("_since_dd_mm_yyyy").
    static std::string fileName(std::string_view callsign, const DateTime& localDate,
                                const Selection& selection);

    // The header, created at `utcNow`, ending with "<EOH>" and CR LF.
    static std::string header(const DateTime& utcNow);

    // The record of one log line, ending with "<EOR>" and CR LF; `stationCallsign` as
    // stored ("_" for "/").
    static std::string record(std::string_view logLine, std::string_view stationCallsign);

    // Writes the selected contacts to `target` through a temporary file; nothing is
    // written when no contact is selected.
    static Result exportLog(const LogFile& log, const std::filesystem::path& target,
                            std::string_view stationCallsign, const DateTime& utcNow,
                            const Selection& selection);
};

} // namespace zuz

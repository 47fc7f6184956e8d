#pragma once

#include "core/log/LogFile.h"
#include "core/services/Clock.h"
#include "core/texts/Language.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The whole log as an ADIF file for other logging programs: six header lines, then one
// record per log line, in the log's order and its 8-bit code page. The reference travels
// in SIG and the site name in SIG_INFO, where the import looks for them.
class AdifExport {
public:
    enum class Outcome { Done, LogMissing, LogUnreadable, Unwritable };
    // LogUnreadable and Unwritable carry the system's reason.
    struct Result {
        Outcome outcome = Outcome::Done;
        std::optional<FileError> fileError;
    };

    // "<callsign>_ZUZ_dd_mm_yyyy.adi" for the given local date.
    static std::string fileName(std::string_view callsign, const DateTime& localDate);

    static std::vector<std::string> headerLines(std::string_view callsign, Language language);

    // Writes the file `fileName` into `directory`, replacing one of the same name. It is
    // written whole to a temporary file first, so a failure leaves no partial file.
    static Result exportLog(const LogFile& log, const std::filesystem::path& directory,
                            std::string_view fileName, std::string_view callsign,
                            Language language);
};

} // namespace zuz

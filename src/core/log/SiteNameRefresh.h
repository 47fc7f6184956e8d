#pragma once

#include "core/log/LogFile.h"
#include "core/sites/SiteList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// Fills the blank site names of the log from the site list; a name already there is never
// changed.
//
// A name found is written in capitals of the code page, accented letters included (é to
// É), as the entry field shows names; cut to 60 characters. Every line is rewritten with a
// blank in column 13 and in column 28 (the repeat mark), other columns as they were.
class SiteNameRefresh {
public:
    // LogRefused: the log may not be changed or read (LogFile::hold, readRewritable).
    enum class Outcome { Done, SiteListUnreadable, LogUnwritable, LogRefused };
    // A file that could not be read or written carries the system's reason; a refused log,
    // the change that says why.
    struct Result {
        Outcome outcome = Outcome::Done;
        std::optional<FileError> fileError;
        std::optional<LogChange> logRefusal = std::nullopt;
    };

    // The refreshed log as file content; nullopt when the site list cannot be read.
    static std::optional<std::string> refreshedText(const std::vector<std::string_view>& lines,
                                                    const SiteList& sites);

    // Refreshes the log file through a temporary file renamed over it; a log the refresh
    // would not change is not rewritten. When a name is wanted and the site list cannot
    // be read, the log is left as it is.
    static Result RefreshSiteNames(const LogFile& log, const SiteList& sites);
};

} // namespace zuz

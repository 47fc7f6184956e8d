#pragma once

#include "core/services/Downloader.h"
#include "core/services/UserPrompt.h"
#include "core/station/Settings.h"
#include "core/texts/Language.h"
#include "core/texts/Texts.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// The update of the site list from the program's web server, with the messages the
// operator sees in the station's language: the download, the check that the answer is a
// site list, the replacement of Liste_Sites.csv and the comparison of its revision with the
// one seen at the last update. The main window and the command-line tool run the same
// update; only the prompt and what shows the download's progress differ.
//
// Only a complete site list replaces the local one (SiteListCheck). Any other answer tells
// its failure alone (no server address, a malformed one, no network, an error status with
// its code, a deadline passed, an answer too large, an answer that is no site list) and
// leaves the list and the stored revision as they were: the local list then says nothing
// about the server. A list of far fewer sites than the local one (less than nine tenths)
// replaces it only when the operator confirms it; without a question, it is refused.
class SiteListUpdate {
public:
    enum class Result { Updated, LastRevision, Cancelled, Failed };

    // Follows the download: called with the bytes received so far, first with 0 as the
    // request goes out; returning false abandons the download.
    using Progress = std::function<bool(long long received)>;

    SiteListUpdate(UserPrompt& prompt, Downloader& downloader, Settings& settings,
                   std::filesystem::path directory, std::string callsign, Language language);

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Runs once the download is over and before any message about it, so that a progress
    // window is gone when the message comes.
    void setDownloadEnded(std::function<void()> ended) { m_downloadEnded = std::move(ended); }
    // Lets the operator confirm a list of far fewer sites (the window); otherwise it is
    // refused (a script, whose prompt answers Yes to everything).
    void setAskBeforeShrinking(bool ask) { m_askBeforeShrinking = ask; }

    // Downloads the list, puts it in place of the local one and tells whether its revision
    // changed; a new revision is remembered for the station.
    Result run();

    // True when the station has the server's list: a new revision or the same one.
    static bool succeeded(Result result)
    {
        return result == Result::Updated || result == Result::LastRevision;
    }

private:
    std::optional<std::string> listAddress() const;
    std::string storedRevision() const;
    void storeRevision(const std::string& revision);

    Result compareRevision(const std::filesystem::path& list);
    void tell(TextId id, std::string_view detail = {});
    // Says why the answer cannot replace the list; false when it can.
    bool refused(const HttpResponse& response, const std::string& url);
    // False, after saying so, when the new list of `sites` may not replace the local one.
    bool mayReplace(std::size_t sites, const std::filesystem::path& list);

    UserPrompt& m_prompt;
    Downloader& m_downloader;
    Settings& m_settings;
    std::filesystem::path m_directory;
    std::string m_callsign;
    Language m_language;
    Progress m_progress;
    std::function<void()> m_downloadEnded;
    bool m_askBeforeShrinking = false;
};

} // namespace zuz

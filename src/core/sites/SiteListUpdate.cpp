#include "sites/SiteListUpdate.h"

#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "sites/SiteList.h"
#include "sites/SiteListRevision.h"
#include "texts/FileErrorText.h"
#include "texts/Placeholders.h"
#include "web/ServiceAddresses.h"

namespace zuz {
namespace {

struct Download {
    HttpResponse response;
    bool cancelled = false;
};

Download download(Downloader& downloader, const std::string& url,
                  const SiteListUpdate::Progress& progress)
{
    Download result;
    const auto follow = [&](long long received) {
        result.cancelled = progress && !progress(received);
        return !result.cancelled;
    };
    if (follow(0))
        result.response = downloader.fetch(url, follow);
    return result;
}

} // namespace

SiteListUpdate::SiteListUpdate(UserPrompt& prompt, Downloader& downloader, Settings& settings,
                               std::filesystem::path directory, std::string callsign,
                               Language language)
    : m_prompt(prompt)
    , m_downloader(downloader)
    , m_settings(settings)
    , m_directory(std::move(directory))
    , m_callsign(std::move(callsign))
    , m_language(language)
{
}

// The settings the update reads and writes: the server's address in the global section,
// the revision seen last in the station's.

std::optional<std::string> SiteListUpdate::listAddress() const
{
    return services::address(m_settings, Service::SiteList, services::SiteListPath);
}

std::string SiteListUpdate::storedRevision() const
{
    return m_settings.text(setting::SiteListRevision, m_callsign);
}

void SiteListUpdate::storeRevision(const std::string& revision)
{
    m_settings.setText(setting::SiteListRevision, m_callsign, revision);
}

void SiteListUpdate::tell(TextId id, std::string_view detail)
{
    m_prompt.inform(std::string(text(id, m_language)) + std::string(detail));
}

SiteListUpdate::Result SiteListUpdate::run()
{
    const auto url = listAddress();
    if (!url) {
        tell(TextId::NoInternetAccess);
        return Result::Failed;
    }
    const Download answer = download(m_downloader, *url, m_progress);
    if (m_downloadEnded)
        m_downloadEnded();
    if (!revision::isSiteList(answer.response)) {
        tell(TextId::NoInternetAccess);
        return answer.cancelled ? Result::Cancelled : Result::Failed;
    }
    const SiteList list(m_directory);
    if (const auto written = textfile::writeAtomically(list.path(), answer.response.body);
        !written) {
        m_prompt.inform(fileFailureMessage(TextId::SiteListNotWritten, list.path(), written.error(),
                                           m_language));
        return Result::Failed;
    }
    return compareRevision(list.path());
}

SiteListUpdate::Result SiteListUpdate::compareRevision(const std::filesystem::path& list)
{
    const std::string current = revision::compared(revision::firstLine(list));
    const std::string shown = windows1252::toUtf8(revision::readable(current));
    if (current == storedRevision()) {
        m_prompt.inform(fill(text(TextId::ListIsLastRevision, m_language), {shown}));
        return Result::LastRevision;
    }
    m_prompt.inform(fill(text(TextId::ListUpdated, m_language), {shown}));
    storeRevision(current);
    return Result::Updated;
}

} // namespace zuz

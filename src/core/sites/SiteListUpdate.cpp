/*
 * Runs one update in a fixed order: find the server address, download with progress, report that
 * the download ended, vet the answer (refused), vet any shrink (mayReplace), write the file, then
 * compare and store the revision. Each step that stops tells the operator once and returns Failed
 * or Cancelled. The local file is written only after every check passes, and the revision is
 * stored only after the write succeeded.
 */
#include "core/sites/SiteListUpdate.h"

#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/sites/SiteList.h"
#include "core/sites/SiteListCheck.h"
#include "core/sites/SiteListRevision.h"
#include "core/texts/FileErrorText.h"
#include "core/texts/Placeholders.h"
#include "core/web/ServiceAddresses.h"

namespace zuz {
namespace {

// Pairs the answer with whether the caller's progress callback stopped it, so that a cancel by the
// operator can be told apart from a failure of the downloader.
struct Download {
    HttpResponse response;
    bool cancelled = false;
};

Download download(Downloader& downloader, const std::string& url,
                  const SiteListUpdate::Progress& progress)
{
    Download result;
    // follow records the caller's refusal; with no progress callback set, it never cancels.
    const auto follow = [&](long long received) {
        result.cancelled = progress && !progress(received);
        return !result.cancelled;
    };
    // The first call, with 0, lets the caller cancel before any request goes out; the response
    // then stays default-constructed.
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

bool SiteListUpdate::refused(const HttpResponse& response, const std::string& url)
{
    const auto say = [this](TextId id, std::string_view value) {
        m_prompt.inform(fill(text(id, m_language), {value}));
        return true;
    };
    using Failure = HttpResponse::Failure;
    switch (response.failure) {
    case Failure::BadAddress:
        return say(TextId::SiteListBadAddress, url);
    case Failure::Network:
        // A nonzero status means the server answered and the transfer broke off; zero means no
        // answer at all, told as no internet access with the detail in brackets when there is one.
        if (response.status != 0)
            return say(TextId::SiteListCut, response.detail);
        tell(TextId::NoInternetAccess, response.detail.empty() ? "" : " (" + response.detail + ")");
        return true;
    case Failure::TimedOut:
        return say(TextId::SiteListTimedOut, response.detail);
    case Failure::TooLarge:
        return say(TextId::SiteListTooLarge, response.detail);
    // A cancel reported by the downloader is told as no internet access, the same as a cancel seen
    // by download.
    case Failure::Cancelled:
        tell(TextId::NoInternetAccess);
        return true;
    case Failure::None:
        break;
    }
    // Reached only with Failure::None, so any status but 200 from a completed transfer is a server
    // error shown with its code.
    if (response.status != 200)
        return say(TextId::SiteListServerError, std::to_string(response.status));
    // The limit is shown in megabytes: MaxBytes >> 20 is 32.
    if (response.body.size() > SiteList::MaxBytes)
        return say(TextId::SiteListTooLarge, std::to_string(SiteList::MaxBytes >> 20));
    // The body must pass the same checks the lookups depend on; the message carries the check's
    // own reason, such as the bad line.
    if (const auto check = SiteListCheck::of(response.body); !check.isSiteList())
        return say(TextId::SiteListNotAList, check.fault(m_language));
    return false;
}

bool SiteListUpdate::mayReplace(std::size_t sites, const std::filesystem::path& list)
{
    const auto current = textfile::readAll(list, SiteList::MaxBytes);
    const std::size_t before = current ? SiteListCheck::of(*current).sites() : 0;
    // Tests sites >= 0.9 * before in integers. With 1000 local sites, 900 new ones pass (9000 >=
    // 9000) and 899 do not (8990 < 9000). A missing or unreadable local list counts as 0 sites, so
    // any new list passes.
    if (sites * 10 >= before * 9)
        return true;
    const std::string shown = std::to_string(sites);
    const std::string had = std::to_string(before);
    if (m_askBeforeShrinking)
        return m_prompt.confirm(fill(text(TextId::SiteListShrinks, m_language), {shown, had}),
                                UserPrompt::Answer::No);
    m_prompt.inform(fill(text(TextId::SiteListShrinkRefused, m_language), {shown, had}));
    return false;
}

SiteListUpdate::Result SiteListUpdate::run()
{
    const auto url = listAddress();
    if (!url) {
        tell(TextId::SiteListNoServer);
        return Result::Failed;
    }
    const Download answer = download(m_downloader, *url, m_progress);
    // Runs before every message, the cancel message included, so a progress window is closed
    // before the message shows.
    if (m_downloadEnded)
        m_downloadEnded();
    if (answer.cancelled) {
        tell(TextId::NoInternetAccess);
        return Result::Cancelled;
    }
    if (refused(answer.response, *url))
        return Result::Failed;
    const SiteList list(m_directory);
    // The body already passed refused; it is checked again here only to get its count of sites.
    if (!mayReplace(SiteListCheck::of(answer.response.body).sites(), list.path()))
        return Result::Failed;
    // On a failed write, the stored revision is left as it was and the message names the file and
    // the cause.
    if (const auto written = textfile::writeAtomically(list.path(), answer.response.body);
        !written) {
        m_prompt.inform(fileFailureMessage(TextId::SiteListNotWritten, list.path(), written.error(),
                                           m_language));
        return Result::Failed;
    }
    // The revision is read back from the file just written, not from the body in memory.
    return compareRevision(list.path());
}

SiteListUpdate::Result SiteListUpdate::compareRevision(const std::filesystem::path& list)
{
    // Only the first 19 characters are compared. A station with no stored revision compares
    // against the table's default.
    const std::string current = revision::compared(revision::firstLine(list));
    const std::string shown = windows1252::toUtf8(revision::readable(current));
    // The same revision stores nothing, and the operator is told the list was already the last
    // one.
    if (current == storedRevision()) {
        m_prompt.inform(fill(text(TextId::ListIsLastRevision, m_language), {shown}));
        return Result::LastRevision;
    }
    m_prompt.inform(fill(text(TextId::ListUpdated, m_language), {shown}));
    storeRevision(current);
    return Result::Updated;
}

} // namespace zuz

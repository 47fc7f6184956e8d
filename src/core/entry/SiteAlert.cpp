/*
 * Converts the alert form to and from the word stored in the settings. Also builds the UTF-8
 * message shown when a site already in the log is entered again, which joins the earlier contact's
 * date with which of this contact's band and mode are new.
 */
#include "core/entry/SiteAlert.h"

#include "core/common/Windows1252.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <algorithm>
#include <vector>

namespace zuz::entry {
namespace {

constexpr std::string_view WindowWord = "Fenetre";
constexpr std::string_view BannerWord = "Bandeau";

bool holds(const std::vector<std::string>& worked, std::string_view value)
{
    return std::find(worked.begin(), worked.end(), value) != worked.end();
}

} // namespace

AlertForm alertFormOf(std::string_view stored)
{
    // Only an exact "Bandeau" gives Banner, so an empty or unknown stored word falls back to
    // Window.
    return stored == BannerWord ? AlertForm::Banner : AlertForm::Window;
}

std::string_view storedWord(AlertForm form)
{
    return form == AlertForm::Banner ? BannerWord : WindowWord;
}

std::string alreadyContactedText(const ContactedSite& earlier, std::string_view band,
                                 std::string_view mode, Language language)
{
    // Each of band and mode not yet worked with the site adds a phrase. When both were worked, the
    // single same-band-and-mode phrase is used instead. A new band on a known mode gives one
    // phrase.
    std::vector<std::string_view> news;
    if (!holds(earlier.bands, band))
        news.push_back(text(TextId::AlreadyContactedNewBand, language));
    if (!holds(earlier.modes, mode))
        news.push_back(text(TextId::AlreadyContactedNewMode, language));
    if (news.empty())
        news.push_back(text(TextId::AlreadyContactedSameBandAndMode, language));

    // The stored date is Windows-1252 and is converted before it fills the UTF-8 text; a missing
    // date fills in as empty.
    std::string said = fill(text(TextId::AlreadyContacted, language),
                            {windows1252::toUtf8(earlier.date.value_or(""))});
    said += " : ";
    for (std::size_t i = 0; i < news.size(); ++i)
        said += (i ? ", " : "") + std::string(news[i]);
    return said;
}

} // namespace zuz::entry

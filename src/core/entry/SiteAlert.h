#pragma once

#include "core/log/LogFile.h"
#include "core/texts/Language.h"

#include <string>
#include <string_view>

namespace zuz::entry {

// How the entry tells that a site is already in the log: a message box to answer, or a
// coloured line beside the fields that costs no key (the station's "Alerte site déjà
// contacté").
enum class AlertForm { Window, Banner };

// The stored word of each form, "Fenetre" or "Bandeau"; any other text reads as Window.
AlertForm alertFormOf(std::string_view stored);
std::string_view storedWord(AlertForm form);

// "Site deja contacté le 02/03/24 : nouvelle bande, nouveau mode" in `language`, UTF-8:
// the date of the first contact with the site, then whether `band` and `mode` (this
// contact's) were never worked there. `earlier` must hold a date.
std::string alreadyContactedText(const ContactedSite& earlier, std::string_view band,
                                 std::string_view mode, Language language);

} // namespace zuz::entry

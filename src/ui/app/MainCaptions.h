#pragma once

#include "core/texts/Language.h"

namespace zuz {

struct MainForm;

// Sets every caption of the main window (and the tooltips that carry text) in a language;
// the texts that stay French are set again too, so one call gives the whole window.
// Menu captions carry their access key (the letter the menus underline).
void applyMainCaptions(const MainForm& form, Language language);

// Gives the main window its design captions, access keys marked as in French; they stay
// when the stored language is none of the three.
void applyDesignCaptions(const MainForm& form);

} // namespace zuz

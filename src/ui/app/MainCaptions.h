#pragma once

#include "texts/Language.h"

class QWidget;

namespace zuz {

// Sets every caption of the main window (and the tooltips that carry text) in a language;
// the texts that stay French are set again too, so one call gives the whole window.
// Menu captions carry their access key (the letter the menus underline).
void applyMainCaptions(QWidget& main, Language language);

// Marks the access keys in the menus' design captions, which stay when the stored language
// is none of the three.
void markDesignMnemonics(QWidget& main);

} // namespace zuz

#pragma once

#include "texts/Language.h"

class QWidget;

namespace zuz {

// Sets every caption of the main window (and the tooltips that carry text) in a language;
// the texts that stay French are set again too, so one call gives the whole window.
void applyMainCaptions(QWidget& main, Language language);

} // namespace zuz

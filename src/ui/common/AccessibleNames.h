#pragma once

#include <QString>

class QWidget;

namespace zuz::accessible {

// The caption of a control as a screen reader's name for it: without the "&" of an
// access key, blanks and a closing ":" trimmed.
QString nameFromCaption(const QString& caption);

// Names `control` after `caption`. A combo box is named by its value on some platforms
// (AT-SPI), so there the caption goes into its description as well.
void nameAfter(QWidget* control, const QString& caption);

// Names every field of `window` that a label names (the label's buddy) after the label's
// caption. A window calls it after setting its captions, so the names follow the language.
void nameAfterBuddies(QWidget* window);

} // namespace zuz::accessible

#pragma once

class QWidget;

namespace zuz {

// Places a window in the middle of the screen it opens on, made smaller first where it is
// larger than the screen (large text, a small screen), down to its minimum size.
void centreOnScreen(QWidget* window);

} // namespace zuz

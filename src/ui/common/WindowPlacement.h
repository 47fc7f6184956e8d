#pragma once

class QWidget;

namespace zuz {

// Places a window in the middle of the screen it opens on.
void centreOnScreen(QWidget* window);

} // namespace zuz

#pragma once

class QWidget;

namespace zuz {

// Lets Escape close `window`, as it closes the small windows of any desktop program. An
// open pop-up list of the window takes its Escape first and closes only itself.
void closeOnEscape(QWidget* window);

} // namespace zuz

#pragma once

#include <functional>

class QAbstractItemView;

namespace zuz {

// Runs `refill`, which fills the model of `view` afresh, and puts the view back where the
// operator had it: the same current row and the same scroll position, as far as the new
// content goes. A window that follows the log keeps its place when the log changes.
void refillKeepingPlace(QAbstractItemView* view, const std::function<void()>& refill);

} // namespace zuz

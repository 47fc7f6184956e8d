/*
 * Refills a view's model while keeping the current row number and the scroll position.
 */
#include "ui/common/KeptPlace.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace zuz {

void refillKeepingPlace(QAbstractItemView* view, const std::function<void()>& refill)
{
    const int row = view->currentIndex().row();
    const int scrolled = view->verticalScrollBar()->value();
    refill();
    const QAbstractItemModel* model = view->model();
    // The row comes back by its number, not its content, and is dropped when the model now has
    // fewer rows.
    if (row >= 0 && row < model->rowCount())
        view->setCurrentIndex(model->index(row, 0));
    view->verticalScrollBar()->setValue(scrolled);
}

} // namespace zuz

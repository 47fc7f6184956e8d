/*
 * Filters a push button's key presses so that Return or Enter click it and are consumed; every
 * other event passes through.
 */
#include "ui/common/EnterClicks.h"

#include <QKeyEvent>
#include <QPushButton>

namespace zuz {

void EnterClicks::install(QPushButton* button)
{
    button->installEventFilter(new EnterClicks(button));
}

bool EnterClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The cast holds because install puts the filter only on push buttons.
    static_cast<QPushButton*>(watched)->click();
    return true;
}

} // namespace zuz

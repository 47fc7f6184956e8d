/*
 * Centres a window in the primary screen's available area, shrinking it first to fit.
 */
#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zuz {

void centreOnScreen(QWidget* window)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Width and height are each capped to the available area.
    window->resize(window->size().boundedTo(screen.size()));
    window->move(screen.x() + (screen.width() - window->width()) / 2,
                 screen.y() + (screen.height() - window->height()) / 2);
}

} // namespace zuz

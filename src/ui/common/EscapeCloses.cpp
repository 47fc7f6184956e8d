/*
 * Closes a window through a shortcut on the platform's Cancel key sequence, owned by that window.
 */
#include "ui/common/EscapeCloses.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace zuz {

void closeOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence::Cancel, window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace zuz

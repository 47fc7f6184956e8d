/*
 * Filters a field's key presses so that a lone small letter a to z, typed without Control or Alt,
 * is inserted as its capital in place of the key.
 */
#include "ui/common/CapitalLetters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace zuz {

void CapitalLetters::install(QWidget* field)
{
    field->installEventFilter(new CapitalLetters(field));
}

bool CapitalLetters::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Control and Alt combinations are left alone for shortcuts.
    if (typed.size() != 1 || typed.at(0) < u'a' || typed.at(0) > u'z' ||
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (auto* combo = qobject_cast<QComboBox*>(watched))
        edit = combo->lineEdit();
    if (!edit)
        return false;
    // insert replaces any selection, and returning true keeps the small letter from being typed as
    // well.
    edit->insert(typed.toUpper());
    return true;
}

} // namespace zuz

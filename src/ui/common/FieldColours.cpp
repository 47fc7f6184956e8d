/*
 * Colours entry fields through their palettes: Base, Window and Button cover the kinds of control,
 * and the colour is read back from Base.
 */
#include "ui/common/FieldColours.h"

#include <QPalette>
#include <QWidget>

namespace zuz {

void setFieldColour(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

void clearFieldColour(QWidget* field)
{
    // A default palette is set instead of undoing the three colours one by one.
    field->setPalette(QPalette());
    field->setAutoFillBackground(false);
}

QColor fieldColour(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace zuz

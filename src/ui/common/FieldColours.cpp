#include "FieldColours.h"

#include <QPalette>
#include <QWidget>

namespace zuz {

void setFieldColour(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    field->setPalette(palette);
    field->setAutoFillBackground(true);
}

QColor fieldColour(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace zuz

#pragma once

#include <QColor>

class QWidget;

namespace zuz {

// Backgrounds of the entry fields: the one waiting for input, and those passed or not
// yet reachable.
inline const QColor WaitingFieldColour(192, 255, 192);
inline const QColor PassedFieldColour(255, 255, 192);

// Paints the background of an entry field (text box, combo box, check box or button).
void setFieldColour(QWidget* field, const QColor& colour);

// Gives the control back the background of its kind.
void clearFieldColour(QWidget* field);

// The background an entry field was given.
QColor fieldColour(const QWidget* field);

} // namespace zuz

#pragma once

#include <QString>

class QAbstractItemModel;
class QListView;
class QWidget;

namespace zuz {

// Gives a control the system's name for it, by which it is found (tests included).
template <typename Control> Control* named(Control* control, const char* objectName)
{
    control->setObjectName(QString::fromUtf8(objectName));
    return control;
}

// A read-only list of fixed-pitch lines over `model`, every line the same height so that
// a list of a whole log scrolls without measuring each line.
QListView* fixedPitchList(QAbstractItemModel* model, const char* objectName, QWidget* parent);

} // namespace zuz

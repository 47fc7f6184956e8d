/*
 * Creates a named, read-only list view in the system's fixed-pitch font over a given model.
 */
#include "ui/common/NamedControls.h"

#include <QFontDatabase>
#include <QListView>

namespace zuz {

QListView* fixedPitchList(QAbstractItemModel* model, const char* objectName, QWidget* parent)
{
    auto* list = named(new QListView(parent), objectName);
    list->setModel(model);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The view takes every row's height from a single row.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

} // namespace zuz

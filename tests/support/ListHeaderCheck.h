#pragma once

#include "ui/common/ListHeaderLabel.h"

#include <QFontMetrics>
#include <QListView>
#include <QStyle>

namespace zuz::test {

// Where column `column` (1-based) of list row `row` begins, in window coordinates: the
// item's left edge, the margin the style keeps before an item's text, then the characters
// of the row before that column.
inline int columnLeft(const QListView* list, int row, int column)
{
    const QModelIndex index = list->model()->index(row, 0);
    const QString line = index.data().toString();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int x = list->visualRect(index).left() + margin +
                  QFontMetrics(list->font()).horizontalAdvance(line.left(column - 1));
    return list->viewport()->mapTo(list->window(), QPoint(x, 0)).x();
}

// True when the titles of `header`, in order, begin over the first characters of the
// `columns` of list row `row` (to the pixel's rounding); otherwise warns where they stand.
[[nodiscard]] inline bool titlesStandOver(const ListHeaderLabel* header, const QListView* list,
                                          int row, const QList<int>& columns)
{
    const auto titles = header->titles();
    if (titles.size() != columns.size()) {
        qWarning("%lld titles for %lld columns", qint64(titles.size()), qint64(columns.size()));
        return false;
    }
    bool standOver = true;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const int titleLeft = header->mapTo(header->window(), titles[i].rect.topLeft()).x();
        const int wanted = columnLeft(list, row, columns[i]);
        if (qAbs(titleLeft - wanted) > 1) {
            qWarning("\"%s\" begins at x %d, column %d at x %d", qPrintable(titles[i].text),
                     titleLeft, columns[i], wanted);
            standOver = false;
        }
    }
    return standOver;
}

} // namespace zuz::test

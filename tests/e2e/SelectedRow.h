#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>

namespace test {

// The selected row of a list view found on a picture of its window, and from it where the
// other rows are: the highlight of the selection spans the list's width and is one row
// high, and the rows are stacked from the top of the list's white viewport.
class SelectedRow {
public:
    // Nothing when the picture shows no highlighted row.
    static std::optional<SelectedRow> find(const QImage& window, QColor highlight, QColor base);

    // The index of the selected row in the list.
    int index() const;
    // A point inside the row of that index, in the window's coordinates.
    QPoint pointIn(int row) const;
    // How many rows the list's viewport has room for, when the selected row is its last
    // one (the plain background then reaches from under it to the viewport's foot).
    int rowsShown() const;

private:
    SelectedRow(int viewportTop, int viewportBottom, int top, int height, int left);

    int m_viewportTop;
    int m_viewportBottom;
    int m_top;
    int m_height;
    int m_left;
};

// A point inside the first row of a list painted in `background` across most of the
// window's width, as a list marks some rows; nothing when the picture shows none.
std::optional<QPoint> findPaintedRow(const QImage& window, QColor background);

} // namespace test

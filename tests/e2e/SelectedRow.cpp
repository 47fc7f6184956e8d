#include "SelectedRow.h"

#include <QtMath>

namespace test {
namespace {

bool isHighlighted(const QImage& image, int y, QRgb highlight)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == highlight;
    return 2 * count > image.width();
}

} // namespace

SelectedRow::SelectedRow(int viewportTop, int top, int height, int left)
    : m_viewportTop(viewportTop)
    , m_top(top)
    , m_height(height)
    , m_left(left)
{
}

std::optional<SelectedRow> SelectedRow::find(const QImage& window, QColor highlight, QColor base)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const QRgb selected = highlight.rgb();
    int top = 0;
    while (top < image.height() && !isHighlighted(image, top, selected))
        ++top;
    int bottom = top;
    while (bottom < image.height() && isHighlighted(image, bottom, selected))
        ++bottom;
    if (bottom == top)
        return std::nullopt;

    const int middle = (top + bottom) / 2;
    int left = 0;
    while (image.pixel(left, middle) != selected)
        ++left;
    int right = image.width() - 1;
    while (image.pixel(right, middle) != selected)
        --right;
    // Beyond the end of the text the rows above are the viewport's plain background.
    int viewportTop = top;
    while (viewportTop > 0 && image.pixel(right - 2, viewportTop - 1) == base.rgb())
        --viewportTop;
    return SelectedRow(viewportTop, top, bottom - top, left);
}

std::optional<QPoint> findPaintedRow(const QImage& window, QColor background)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const QRgb painted = background.rgb();
    int top = 0;
    while (top < image.height() && !isHighlighted(image, top, painted))
        ++top;
    int bottom = top;
    while (bottom < image.height() && isHighlighted(image, bottom, painted))
        ++bottom;
    if (bottom == top)
        return std::nullopt;
    const int middle = (top + bottom) / 2;
    int left = 0;
    while (image.pixel(left, middle) != painted)
        ++left;
    return QPoint(left + (bottom - top), middle);
}

int SelectedRow::index() const
{
    return qRound(double(m_top - m_viewportTop) / m_height);
}

QPoint SelectedRow::pointIn(int row) const
{
    return {m_left + 4 * m_height, m_viewportTop + row * m_height + m_height / 2};
}

} // namespace test

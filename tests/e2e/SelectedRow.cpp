#include "e2e/SelectedRow.h"

#include <QtMath>

namespace test {
namespace {

// Whether most of the picture's line `y` is of the colour `colour`.
bool isPainted(const QImage& image, int y, QRgb colour)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == colour;
    return 2 * count > image.width();
}

// The first band of lines painted mostly in one colour: a row of a list.
struct PaintedBand {
    int top;
    int bottom; // past the last line
    int left;   // the first pixel of the colour on the middle line
    int right;  // the last one

    int middle() const { return (top + bottom) / 2; }
    int height() const { return bottom - top; }

    static std::optional<PaintedBand> find(const QImage& image, QRgb colour)
    {
        int top = 0;
        while (top < image.height() && !isPainted(image, top, colour))
            ++top;
        int bottom = top;
        while (bottom < image.height() && isPainted(image, bottom, colour))
            ++bottom;
        if (bottom == top)
            return std::nullopt;
        const int middle = (top + bottom) / 2;
        int left = 0;
        while (image.pixel(left, middle) != colour)
            ++left;
        int right = image.width() - 1;
        while (image.pixel(right, middle) != colour)
            --right;
        return PaintedBand{top, bottom, left, right};
    }
};

} // namespace

SelectedRow::SelectedRow(int viewportTop, int viewportBottom, int top, int height, int left)
    : m_viewportTop(viewportTop)
    , m_viewportBottom(viewportBottom)
    , m_top(top)
    , m_height(height)
    , m_left(left)
{
}

std::optional<SelectedRow> SelectedRow::find(const QImage& window, QColor highlight, QColor base)
{
    const QImage image = window.convertToFormat(QImage::Format_RGB32);
    const auto row = PaintedBand::find(image, highlight.rgb());
    if (!row)
        return std::nullopt;
    // Beyond the end of the text the rows above are the viewport's plain background.
    int viewportTop = row->top;
    while (viewportTop > 0 && image.pixel(row->right - 2, viewportTop - 1) == base.rgb())
        --viewportTop;
    int viewportBottom = row->bottom;
    while (viewportBottom < image.height() &&
           image.pixel(row->right - 2, viewportBottom) == base.rgb())
        ++viewportBottom;
    return SelectedRow(viewportTop, viewportBottom, row->top, row->height(), row->left);
}

std::optional<QPoint> findPaintedRow(const QImage& window, QColor background)
{
    const auto row =
        PaintedBand::find(window.convertToFormat(QImage::Format_RGB32), background.rgb());
    if (!row)
        return std::nullopt;
    return QPoint(row->left + row->height(), row->middle());
}

int SelectedRow::index() const
{
    return qRound(double(m_top - m_viewportTop) / m_height);
}

int SelectedRow::rowsShown() const
{
    return (m_viewportBottom - m_viewportTop) / m_height;
}

QPoint SelectedRow::pointIn(int row) const
{
    return {m_left + 4 * m_height, m_viewportTop + row * m_height + m_height / 2};
}

} // namespace test

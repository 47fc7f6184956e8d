/*
 * Draws a list header whose titles are placed one by one over the list's columns, not laid out as
 * one string. The titles come from ListHeaderTitles::split over the label's text. titles() turns
 * each title's column number into an x offset from where the list draws its text, and paintEvent
 * draws the titles there in the list's font. Horizontal scrolling, and any move, resize or font
 * change of the list or its viewport, repaints the label so the titles follow the text.
 */
#include "ui/common/ListHeaderLabel.h"

#include "ui/common/AccessibleNotice.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace zuz {

ListHeaderLabel::ListHeaderLabel(ListHeaderTitles::Header header, QListView* list, QWidget* parent)
    : QLabel(parent)
    , m_header(header)
    , m_list(list)
{
    accessible::installInterfaces();
    // Scrolling sideways changes firstColumnLeft, so each scroll step repaints the titles.
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    // The titles follow the list's text wherever a layout moves or resizes either.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

QList<ListHeaderLabel::Title> ListHeaderLabel::titles() const
{
    const QFontMetricsF metrics(m_list->font());
    const qreal left = firstColumnLeft();
    QList<Title> titles;
    for (const auto& title : ListHeaderTitles::split(m_header, text().toStdString())) {
        const QString caption = QString::fromStdString(title.text);
        // A fixed-pitch font: column n begins n - 1 characters into the line.
        const qreal x = left + metrics.horizontalAdvance(QString(int(title.column) - 1, u' '));
        // The rect is as wide as the caption and as tall as the label. Its x is rounded, while its
        // width is rounded up so the rect is never narrower than the caption.
        titles.append(
            {caption, QRect(qRound(x), 0, qCeil(metrics.horizontalAdvance(caption)), height())});
    }
    return titles;
}

QString ListHeaderLabel::spokenTitles() const
{
    QStringList said;
    for (const auto& title : ListHeaderTitles::split(m_header, text().toStdString()))
        said << QString::fromStdString(title.text);
    return said.join(QStringLiteral(", "));
}

// An item's text begins where the style draws it: the item's left edge (the list's spacing,
// less what is scrolled away) and the style's text margin inside the item.
qreal ListHeaderLabel::firstColumnLeft() const
{
    // Example: spacing 2, scrolled by 30, puts the item's left edge at -28 in viewport
    // coordinates.
    const int itemLeft = m_list->spacing() - m_list->horizontalScrollBar()->value();
    const int textMargin =
        m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
    const QPoint inViewport(itemLeft + textMargin, 0);
    // Mapping through global coordinates gives the offset in this label's coordinates, whatever
    // widgets stand between the label and the viewport.
    return mapFromGlobal(m_list->viewport()->mapToGlobal(inViewport)).x();
}

QSize ListHeaderLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize ListHeaderLabel::minimumSizeHint() const
{
    // Width 0 lets the layout give the label any width. The height is one line of the list's font,
    // not the label's own font.
    return {0, QFontMetrics(m_list->font()).height()};
}

void ListHeaderLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_list->font());
    for (const Title& title : titles())
        style()->drawItemText(&painter, title.rect, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), title.text, foregroundRole());
}

bool ListHeaderLabel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // A move or resize of the list or its viewport only shifts where its text starts, so a
        // repaint is enough.
        update();
        break;
    case QEvent::FontChange:
        // A new list font changes the height the size hints return, so the layout measures again
        // before the repaint.
        updateGeometry();
        update();
        break;
    default:
        break;
    }
    // The filter never swallows an event; QLabel's handling still runs.
    return QLabel::eventFilter(watched, event);
}

void addListHeaders(QBoxLayout* box, QWidget* qsl, QWidget* fields, QWidget* qslFlags)
{
    // Zero spacing keeps the QSL line directly over the titles' line.
    auto* header = new QGridLayout;
    header->setSpacing(0);
    header->addWidget(qsl, 0, 0);
    header->addWidget(fields, 1, 0);
    // The fields and the flags share the one cell of row 1, so both widgets cover the same area.
    header->addWidget(qslFlags, 1, 0);
    box->addLayout(header);
}

} // namespace zuz

#pragma once

#include "core/log/ListHeaderTitles.h"

#include <QLabel>
#include <QList>

class QBoxLayout;
class QListView;

namespace zuz {

// A caption over a fixed-pitch list, drawn title by title: each title over the first
// character of the list column it names, in the list's font and from the list's text
// offset, moving with the list's horizontal scroll. Its text stays the whole caption as
// the languages give it; only the drawing places the titles.
class ListHeaderLabel final : public QLabel {
    Q_OBJECT

public:
    ListHeaderLabel(ListHeaderTitles::Header header, QListView* list, QWidget* parent);

    struct Title {
        QString text;
        QRect rect; // where it is drawn, in this label's coordinates
    };
    QList<Title> titles() const;
    // The titles as a screen reader says them: "N°, Indicatif, Référence, ...".
    QString spokenTitles() const;

    // One line of the list's font; the width follows the list, whatever the caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qreal firstColumnLeft() const;

    ListHeaderTitles::Header m_header;
    QListView* m_list;
};

// Lays the titles of a list whose lines end with the two QSL flags into `box`: "QSL" on a
// line of its own above the flags' titles, which share the line of the other titles.
void addListHeaders(QBoxLayout* box, QWidget* qsl, QWidget* fields, QWidget* qslFlags);

} // namespace zuz

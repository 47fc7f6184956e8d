/*
 * Builds one header row for a fixed-pitch list, with the column titles on the left and, in a
 * column on the right, the QSL caption stacked over the flags' titles.
 */
#include "ListHeader.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QStyle>

namespace zuz {

void addListHeader(QBoxLayout* layout, QLabel* columns, QLabel* qsl, QLabel* qslColumns)
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* row = new QHBoxLayout;
    auto* flags = new QVBoxLayout;
    for (QLabel* label : {columns, qsl, qslColumns})
        label->setFont(fixed);
    flags->addWidget(qsl, 0, Qt::AlignRight);
    flags->addWidget(qslColumns, 0, Qt::AlignRight);
    // Stretch 1 gives the column titles all the width the flags leave. Bottom alignment puts them
    // on the line of the flags' titles, not on the QSL line.
    row->addWidget(columns, 1, Qt::AlignBottom);
    row->addLayout(flags);
    // The flags stand left of the list's vertical scroll bar.
    row->addSpacing(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    layout->addLayout(row);
}

} // namespace zuz

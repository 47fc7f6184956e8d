#pragma once

class QBoxLayout;
class QLabel;

namespace zuz {

// Lays out the header of a fixed-pitch list in `layout`: the column titles on the left
// and, on the right above the two QSL flag columns, "QSL" over the flags' own titles.
void addListHeader(QBoxLayout* layout, QLabel* columns, QLabel* qsl, QLabel* qslColumns);

} // namespace zuz

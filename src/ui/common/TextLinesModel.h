#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace zuz {

// A read-only list of 8-bit text lines, as the report and search lists show them; each
// line is turned into text only when it is painted, so a list of a whole log fills at once.
class TextLinesModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(std::vector<std::string> lines);
    const std::vector<std::string>& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> m_lines;
};

} // namespace zuz

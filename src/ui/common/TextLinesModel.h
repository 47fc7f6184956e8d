#pragma once

#include <QAbstractListModel>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// A read-only list of 8-bit text lines, as the report and search lists show them; each
// line is turned into text only when it is painted, so a list of a whole log fills at once.
// A screen reader is given each line as its reader says it, rather than a run of columns.
class TextLinesModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // A line as a screen reader says it, UTF-8.
    using Reader = std::function<std::string(std::string_view line)>;

    using QAbstractListModel::QAbstractListModel;

    void setReader(Reader reader) { m_reader = std::move(reader); }
    void setLines(std::vector<std::string> lines);
    const std::vector<std::string>& lines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> m_lines;
    Reader m_reader;
};

} // namespace zuz

#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace zuz {

// The main list: one entry per log line, in file order. Each entry keeps the exact log
// line it shows, so that modify and delete act on that line; the list line itself is
// built when a row is painted, which keeps loading a large log as fast as reading it.
class LogListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { LogLineRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setLogLines(std::vector<std::string> lines);
    void clear() { setLogLines({}); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The log line of a row and its list line (8-bit, as in the file).
    const std::string& logLine(int row) const { return m_lines.at(std::size_t(row)); }
    std::string listLine(int row) const;

private:
    std::vector<std::string> m_lines;
};

} // namespace zuz

#pragma once

#include "core/log/LogLines.h"
#include "core/texts/Language.h"

#include <QAbstractListModel>

#include <string>
#include <string_view>
#include <vector>

namespace zuz {

// The main list: one entry per log line, in file order. Each entry keeps the exact log
// line it shows, so that modify and delete act on that line; the list line itself is
// built when a row is painted, which keeps loading a large log as fast as reading it. A
// screen reader is given each row as the contact it holds, in the operator's language.
class LogListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { LogLineRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setLogLines(LogLines lines);
    void setLogLines(const std::vector<std::string>& lines) { setLogLines(LogLines(lines)); }
    void clear() { setLogLines(LogLines()); }
    // The language in which screen readers are told the rows.
    void setLanguage(Language language);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const LogLines& logLines() const { return m_lines; }
    // The log line of a row and its list line (8-bit, as in the file).
    std::string_view logLine(int row) const { return m_lines[std::size_t(row)]; }
    std::string listLine(int row) const;
    // The first row showing `logLine`; -1 when none does.
    int rowOf(std::string_view logLine) const;

private:
    LogLines m_lines;
    Language m_language = Language::Francais;
};

} // namespace zuz

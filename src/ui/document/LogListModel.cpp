/*
 * Presents LogLines as a flat list model with three roles. These are the numbered list line for
 * display, the contact as readable text for screen readers, and the exact log line under
 * LogLineRole. Each call builds its list line from the row number and the log line.
 */
#include "ui/document/LogListModel.h"

#include "core/log/ListLine.h"
#include "core/reports/ReadableLines.h"
#include "platform/TextCodec.h"

namespace zuz {

void LogListModel::setLogLines(LogLines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LogListModel::setLanguage(Language language)
{
    m_language = language;
    // Only the accessible text depends on the language, so only that role is marked as changed. An
    // empty model emits nothing, since there is no last row.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::AccessibleTextRole});
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return codec::fromFileBytes(listLine(index.row()));
    case Qt::AccessibleTextRole:
        return codec::fromUtf8(readable::contact(listLine(index.row()), m_language));
    case LogLineRole:
        return codec::fromFileBytes(logLine(index.row()));
    default:
        return {};
    }
}

std::string LogListModel::listLine(int row) const
{
    // Numbers start at 1: row 0 shows number 1.
    return ListLine::build(std::size_t(row) + 1, logLine(row));
}

int LogListModel::rowOf(std::string_view logLine) const
{
    // A linear scan that returns the first match, so among identical lines the earliest row wins.
    for (std::size_t row = 0; row < m_lines.size(); ++row)
        if (m_lines[row] == logLine)
            return int(row);
    return -1;
}

} // namespace zuz

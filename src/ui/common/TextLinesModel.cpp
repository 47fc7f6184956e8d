/*
 * Stores raw 8-bit lines and converts a line only when data asks for it.
 */
#include "ui/common/TextLinesModel.h"

#include "platform/TextCodec.h"

namespace zuz {

void TextLinesModel::setLines(std::vector<std::string> lines)
{
    // A full reset, so views drop all their rows and ask for them again.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int TextLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant TextLinesModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row past the end gives an empty variant.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::string& line = m_lines[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return codec::fromFileBytes(line);
    case Qt::AccessibleTextRole:
        // With no reader set, the accessible text is an empty variant.
        return m_reader ? codec::fromUtf8(m_reader(line)) : QVariant();
    default:
        return {};
    }
}

} // namespace zuz

#include "ui/common/TextLinesModel.h"

#include "platform/TextCodec.h"

namespace zuz {

void TextLinesModel::setLines(std::vector<std::string> lines)
{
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
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return codec::fromFileBytes(m_lines[std::size_t(index.row())]);
}

} // namespace zuz

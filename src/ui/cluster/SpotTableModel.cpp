#include "ui/cluster/SpotTableModel.h"

#include "core/cluster/ReadableSpot.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"

#include <QColor>
#include <QFont>

namespace zuz {
namespace {

const QColor AwardSpotColour(255, 236, 179);

constexpr TextId Headers[SpotTableModel::Columns] = {
    TextId::SpotColumnTime,     TextId::SpotColumnFrequency, TextId::SpotColumnBand,
    TextId::SpotColumnCallsign, TextId::SpotColumnReference, TextId::SpotColumnSiteName,
    TextId::SpotColumnInLog,    TextId::SpotColumnComment,
};

} // namespace

SpotTableModel::SpotTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void SpotTableModel::setLanguage(Language language)
{
    m_language = language;
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1), {Qt::ToolTipRole});
}

// The view learns of the new row first, then of the oldest one dropped, each in its turn.
void SpotTableModel::addSpot(const cluster::Spot& spot)
{
    const bool shown = !m_awardOnly || spot.isAwardSpot();
    if (shown)
        beginInsertRows({}, 0, 0);
    m_spots.add(spot);
    if (shown)
        endInsertRows();
    const int beyond = int(m_spots.capacity());
    const bool dropping = rowCount() > beyond;
    if (dropping)
        beginRemoveRows({}, beyond, rowCount() - 1);
    m_spots.trim();
    if (dropping)
        endRemoveRows();
}

void SpotTableModel::setAwardOnly(bool awardOnly)
{
    if (awardOnly == m_awardOnly)
        return;
    beginResetModel();
    m_awardOnly = awardOnly;
    endResetModel();
}

void SpotTableModel::setLoggedSites(LoggedSites sites)
{
    m_logged = std::move(sites);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1));
}

const cluster::Spot& SpotTableModel::spot(int row) const
{
    return rows().at(std::size_t(row));
}

int SpotTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows().size());
}

int SpotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SpotTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const cluster::Spot& shown = spot(index.row());
    const bool logged = m_logged.contains(shown.reference);
    switch (role) {
    case Qt::DisplayRole:
        return display(shown, index.column());
    // A screen reader is told the whole spot on whichever cell of its row the focus is.
    case Qt::AccessibleTextRole:
        return codec::fromUtf8(cluster::readable(shown, logged, m_language));
    case Qt::ToolTipRole:
        return logged ? codec::fromUtf8(text(TextId::SpotSiteInLog, m_language)) : QVariant();
    case Qt::BackgroundRole:
        return shown.isAwardSpot() ? QVariant(AwardSpotColour) : QVariant();
    case Qt::FontRole:
        if (shown.isAwardSpot()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == Frequency ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                           : QVariant();
    default:
        return {};
    }
}

QVariant SpotTableModel::display(const cluster::Spot& spot, int column) const
{
    switch (column) {
    case Time:
        return codec::fromUtf8(spot.utcTime());
    case Frequency:
        return codec::fromUtf8(spot.kilohertz());
    case Band:
        return codec::fromUtf8(spot.band);
    case Callsign:
        return codec::fromUtf8(spot.callsign);
    case Reference:
        return codec::fromUtf8(spot.reference);
    case SiteName:
        return codec::fromUtf8(spot.siteName);
    case InLog:
        return m_logged.contains(spot.reference) ? QStringLiteral("✓") : QString();
    case Comment:
        return codec::fromUtf8(spot.comment);
    default:
        return {};
    }
}

QVariant SpotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= Columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return codec::fromUtf8(text(Headers[section], m_language));
}

} // namespace zuz

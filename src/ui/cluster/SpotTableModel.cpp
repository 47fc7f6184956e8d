/*
 * Presents a SpotList as a nine-column table and marks each spot against a log index held by
 * pointer. addSpot and age both record the current time in m_now, which data uses to decide which
 * rows fade. setLog re-marks every row, and setLanguage refreshes headers and display texts. Every
 * insertion or removal in the SpotList is wrapped in the model's begin and end calls, so proxies
 * and views stay in step row by row.
 */
#include "ui/cluster/SpotTableModel.h"

#include "core/cluster/ReadableSpot.h"
#include "core/cluster/SpotMark.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"

#include <QColor>
#include <QFont>

namespace zuz {
namespace {

using cluster::SpotMark;

// Used as the background of every cell of an award spot, except a Mark cell that has a mark colour
// of its own.
const QColor AwardSpotColour(255, 236, 179);
const QColor FadedTextColour(128, 128, 128);

// The colour of each mark, in its own column; the text beside it says the same.
QColor markColour(SpotMark mark)
{
    switch (mark) {
    case SpotMark::NewSite:
        return {255, 138, 128};
    case SpotMark::NewBand:
        return {206, 147, 216};
    case SpotMark::NewMode:
        return {129, 212, 250};
    case SpotMark::Worked:
        return {200, 230, 201};
    case SpotMark::None:
        break;
    }
    return {};
}

// Sorted up, the new sites come first, then the new bands, the new modes, the worked.
int markRank(SpotMark mark)
{
    // An unmarked row ranks one past Worked, so it sorts after all marked rows in ascending order.
    return mark == SpotMark::None ? int(SpotMark::Worked) + 1 : int(mark);
}

// Indexed by the Column enum, so the order of these entries must match the enum's order.
constexpr TextId Headers[SpotTableModel::Columns] = {
    TextId::SpotColumnTime,     TextId::SpotColumnFrequency, TextId::SpotColumnBand,
    TextId::SpotColumnCallsign, TextId::SpotColumnReference, TextId::SpotColumnSiteName,
    TextId::SpotColumnMark,     TextId::SpotColumnCount,     TextId::SpotColumnComment,
};

} // namespace

SpotTableModel::SpotTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void SpotTableModel::setLanguage(Language language)
{
    m_language = language;
    // Headers and display texts both carry the language, so both are refreshed.
    emit headerDataChanged(Qt::Horizontal, 0, Columns - 1);
    changedAll({Qt::DisplayRole});
}

// A contact saved, deleted or changed elsewhere turns the marks at once.
void SpotTableModel::setLog(const WorkedBefore& index)
{
    // Only the address is kept, so the index must stay alive while the model uses it. The empty
    // roles list in changedAll reports every role as changed.
    m_log = &index;
    for (std::size_t row = 0; row < m_spots.size(); ++row)
        m_spots.setMark(row, cluster::markOf(m_spots.row(row).spot, *m_log));
    changedAll();
}

void SpotTableModel::setAgeSeconds(long long seconds)
{
    m_ageSeconds = seconds;
    // Re-ages at the last known time, so a shorter age drops rows at once; a longer age cannot
    // bring back rows already removed.
    age(m_now);
}

// The view learns of the new row first, then of the oldest one dropped, each in its turn.
SpotMark SpotTableModel::addSpot(const cluster::Spot& spot, long long now)
{
    m_now = now;
    const SpotMark mark = cluster::markOf(spot, *m_log);
    // A spot of an activation already listed updates its row in place; with dynamic sorting, the
    // proxy moves that row to its new position.
    if (const auto row = m_spots.rowOf(spot)) {
        m_spots.update(*row, spot, mark, now);
        emit dataChanged(index(int(*row), 0), index(int(*row), Columns - 1));
        return mark;
    }
    // New rows are appended at the end. The capacity check comes only after endInsertRows, so the
    // view sees the insertion before the removal.
    beginInsertRows({}, rowCount(), rowCount());
    m_spots.append(spot, mark, now);
    endInsertRows();
    if (const auto beyond = m_spots.rowBeyondCapacity())
        removeRow(*beyond);
    return mark;
}

void SpotTableModel::age(long long now)
{
    m_now = now;
    // Each stale row goes through removeRow, so the view is told of every removal separately.
    for (const std::size_t row : m_spots.rowsOlderThan(m_ageSeconds, now))
        removeRow(row);
    // Fading depends on the time, so foreground and font are refreshed for every remaining row.
    changedAll({Qt::ForegroundRole, Qt::FontRole});
}

void SpotTableModel::removeRow(std::size_t row)
{
    beginRemoveRows({}, int(row), int(row));
    m_spots.remove(row);
    endRemoveRows();
}

void SpotTableModel::changedAll(const QList<int>& roles)
{
    // With no rows, index(rowCount() - 1, …) would be invalid, so no signal is sent.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, Columns - 1), roles);
}

const cluster::Activation& SpotTableModel::activation(int row) const
{
    return m_spots.row(std::size_t(row));
}

std::optional<int> SpotTableModel::rowOf(std::string_view key) const
{
    const auto row = m_spots.rowOf(key);
    return row ? std::optional<int>(int(*row)) : std::nullopt;
}

int SpotTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_spots.size());
}

int SpotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SpotTableModel::data(const QModelIndex& index, int role) const
{
    // Guards against an index that a view still holds after the rows were removed.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const cluster::Activation& row = activation(index.row());
    // Computed once, because both the foreground and the font cases depend on it.
    const bool faded = row.fadedAt(m_now, m_ageSeconds);
    switch (role) {
    case Qt::DisplayRole:
        return display(row, index.column());
    case SortRole:
        return sortKey(row, index.column());
    // A screen reader is told the whole spot on whichever cell of its row the focus is.
    case Qt::AccessibleTextRole:
        return codec::fromUtf8(cluster::readable(row.spot, row.mark, m_language));
    case Qt::BackgroundRole:
        return background(row, index.column());
    case Qt::ForegroundRole:
        return faded ? QVariant(FadedTextColour) : QVariant();
    case Qt::FontRole:
        // What the hunter is after stands out; what he has, or what may be over, does not.
        if (row.spot.isAwardSpot() && row.mark != SpotMark::Worked && !faded) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Frequency and Count hold numbers, so they are right-aligned.
        return index.column() == Frequency || index.column() == Count
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    default:
        return {};
    }
}

QVariant SpotTableModel::display(const cluster::Activation& row, int column) const
{
    const cluster::Spot& spot = row.spot;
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
    case Mark:
        return codec::fromUtf8(cluster::markText(row.mark, m_language));
    case Count:
        return row.count;
    case Comment:
        return codec::fromUtf8(spot.comment);
    default:
        return {};
    }
}

QVariant SpotTableModel::sortKey(const cluster::Activation& row, int column) const
{
    switch (column) {
    case Time:
        // Sorts by the row's sequence number rather than by the time text shown.
        return qulonglong(row.sequence);
    case Frequency:
    case Band:
        // Band sorts by hertz too. A text sort would put a band named 10m before 40m; by hertz,
        // the 7 MHz spot comes before the 28 MHz one.
        return qlonglong(row.spot.hertz);
    case Mark:
        return markRank(row.mark);
    case Count:
        return row.count;
    default:
        // Every other column sorts by its display text.
        return display(row, column);
    }
}

QVariant SpotTableModel::background(const cluster::Activation& row, int column) const
{
    if (column == Mark && row.mark != SpotMark::None)
        return markColour(row.mark);
    return row.spot.isAwardSpot() ? QVariant(AwardSpotColour) : QVariant();
}

QVariant SpotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Anything other than a horizontal display-role header in range falls back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= Columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return codec::fromUtf8(text(Headers[section], m_language));
}

} // namespace zuz

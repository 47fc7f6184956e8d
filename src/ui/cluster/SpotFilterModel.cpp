/*
 * Filters and sorts the spot table's rows for the view. filterAcceptsRow asks the stored
 * SpotFilter about each source row's spot and mark, sorting uses SortRole, and setFilter re-runs
 * the filter over every row.
 */
#include "ui/cluster/SpotFilterModel.h"

#include "ui/cluster/SpotTableModel.h"

namespace zuz {

SpotFilterModel::SpotFilterModel(SpotTableModel* spots, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_spots(spots)
{
    setSourceModel(spots);
    setSortRole(SpotTableModel::SortRole);
    setDynamicSortFilter(true);
}

void SpotFilterModel::setFilter(cluster::SpotFilter filter)
{
    m_filter = std::move(filter);
    invalidateRowsFilter();
}

bool SpotFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const cluster::Activation& row = m_spots->activation(sourceRow);
    return m_filter.accepts(row.spot, row.mark);
}

} // namespace zuz

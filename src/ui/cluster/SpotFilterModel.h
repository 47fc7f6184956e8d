#pragma once

#include "core/cluster/SpotFilter.h"

#include <QSortFilterProxyModel>

namespace zuz {

class SpotTableModel;

// The rows of the spots the hunter's filter lets through, in the order of the column he
// clicked; a row updated by a new spot takes its place in that order at once.
class SpotFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SpotFilterModel(SpotTableModel* spots, QObject* parent = nullptr);

    void setFilter(cluster::SpotFilter filter);
    const cluster::SpotFilter& filter() const { return m_filter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    SpotTableModel* m_spots;
    cluster::SpotFilter m_filter;
};

} // namespace zuz

#pragma once

#include "core/cluster/SpotList.h"
#include "core/log/LoggedSites.h"
#include "core/texts/Language.h"

#include <QAbstractTableModel>

namespace zuz {

// The spots as the spots window lists them, newest first: all of them or the award spots
// only; award spots stand out, and a spot of a site already in the log is ticked.
class SpotTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Time, Frequency, Band, Callsign, Reference, SiteName, InLog, Comment, Columns };

    explicit SpotTableModel(QObject* parent = nullptr);

    void setLanguage(Language language);

    // Puts a spot first; the oldest beyond the list's capacity goes.
    void addSpot(const cluster::Spot& spot);
    void setAwardOnly(bool awardOnly);
    // The sites of the log as it now is.
    void setLoggedSites(LoggedSites sites);

    const cluster::Spot& spot(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const std::deque<cluster::Spot>& rows() const { return m_spots.shown(m_awardOnly); }
    QVariant display(const cluster::Spot& spot, int column) const;

    cluster::SpotList m_spots;
    LoggedSites m_logged;
    bool m_awardOnly = false;
    Language m_language = Language::Francais;
};

} // namespace zuz

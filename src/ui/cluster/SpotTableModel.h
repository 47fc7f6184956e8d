#pragma once

#include "core/cluster/SpotList.h"
#include "core/log/LogLines.h"
#include "core/log/WorkedBefore.h"
#include "core/texts/Language.h"

#include <QAbstractTableModel>

#include <optional>
#include <string_view>

namespace zuz {

// The activations heard on the cluster as the spots window lists them, one row each, with
// the mark each takes from the log: new site, new band, new mode or worked, in a column of
// its own and in colour. Award spots stand out; a row fades past half the age and leaves
// at the age. Times are seconds of the program's clock.
class SpotTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Time,
        Frequency,
        Band,
        Callsign,
        Reference,
        SiteName,
        Mark,
        Count,
        Comment,
        Columns
    };
    // What the view sorts a column by: the order of arrival for the time, the frequency for
    // the band, numbers as numbers.
    static constexpr int SortRole = Qt::UserRole;

    explicit SpotTableModel(QObject* parent = nullptr);

    void setLanguage(Language language);
    // The log's index as it now is: every row is marked again. The index must outlive the
    // model or be replaced first.
    void setLog(const WorkedBefore& index);
    void setAgeSeconds(long long seconds);

    // Takes a spot heard at `now`: a new row, or the update of its activation's row; the
    // oldest row beyond the list's capacity goes. Returns the spot's mark.
    cluster::SpotMark addSpot(const cluster::Spot& spot, long long now);
    // Removes the rows older than the age at `now` and fades those past half of it.
    void age(long long now);

    const cluster::Activation& activation(int row) const;
    const cluster::Spot& spot(int row) const { return activation(row).spot; }
    std::optional<int> rowOf(std::string_view key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant display(const cluster::Activation& row, int column) const;
    QVariant sortKey(const cluster::Activation& row, int column) const;
    QVariant background(const cluster::Activation& row, int column) const;
    void removeRow(std::size_t row);
    void changedAll(const QList<int>& roles = {});

    cluster::SpotList m_spots;
    const WorkedBefore* m_log = &WorkedBefore::empty();
    long long m_ageSeconds = 30 * 60;
    long long m_now = 0;
    Language m_language = Language::Francais;
};

} // namespace zuz

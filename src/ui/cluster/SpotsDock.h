#pragma once

#include "core/cluster/SpotReader.h"
#include "platform/ClusterClient.h"
#include "ui/common/AppContext.h"

#include <QDockWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace zuz {

class EntryState;
class LogListModel;
class SpotTableModel;
namespace cluster {
struct Spot;
}

// The spots of a DX cluster beside the entry: the cluster's address, the filter of award
// spots, the spots newest first and the state of the connection. The connection lives
// while the window is open and comes back on its own after a drop; a double click on a
// spot asks for a new contact with it.
class SpotsDock final : public QDockWidget {
    Q_OBJECT

public:
    // `log` is the main list, whose every reload tells the sites now in the log.
    SpotsDock(AppContext& context, EntryState& state, const LogListModel& log,
              QWidget* parent = nullptr);

    // Connects to the address of the field, which becomes the stored one; an empty field
    // disconnects.
    void connectToCluster();

signals:
    void spotChosen(const zuz::cluster::Spot& spot);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildControls();
    void retranslate();
    void showState();
    void takeLine(const QByteArray& line);
    void chooseRow(int row);
    void readLoggedSites();

    AppContext& m_context;
    EntryState& m_state;
    const LogListModel& m_log;
    ClusterClient m_client;
    cluster::SpotReader m_reader;
    SpotTableModel* m_model = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLineEdit* m_address = nullptr;
    QPushButton* m_connect = nullptr;
    QCheckBox* m_awardOnly = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace zuz

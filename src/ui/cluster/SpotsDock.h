#pragma once

#include "core/cluster/SpotAlerts.h"
#include "core/cluster/SpotReader.h"
#include "platform/ClusterClient.h"
#include "ui/common/AppContext.h"

#include <QDockWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace zuz {

class EntryState;
class LogDocument;
class Notifier;
class SpotFilterBar;
class SpotFilterModel;
class SpotTableModel;
namespace cluster {
struct Spot;
}

// The spots of a DX cluster beside the entry: the cluster's address, the hunter's filters,
// one row per activation with its mark from the log, and the state of the connection. The
// connection lives while the window is open and comes back on its own after a drop. A new
// site (and by choice a new band or mode) raises a desktop alert; a double click on a spot,
// or a click on its alert, asks for a new contact with it.
class SpotsDock final : public QDockWidget {
    Q_OBJECT

public:
    // Every reading of `log` marks the spots again.
    SpotsDock(AppContext& context, EntryState& state, const LogDocument& log,
              QWidget* parent = nullptr);

    // Connects to the address of the field, which becomes the stored one; an empty field
    // disconnects.
    void connectToCluster();
    // Removes the spots that have grown too old and fades the ageing ones, as the window
    // does every few seconds.
    void age();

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
    void alert(const cluster::Spot& spot, cluster::SpotMark mark);
    void bringForward(const QString& key);
    void chooseRow(int row);
    void readLog();
    long long now() const;

    AppContext& m_context;
    EntryState& m_state;
    const LogDocument& m_log;
    ClusterClient m_client;
    cluster::SpotReader m_reader;
    cluster::SpotAlerts m_alerts;
    Notifier* m_notifier;
    SpotTableModel* m_model = nullptr;
    SpotFilterModel* m_shown = nullptr;
    SpotFilterBar* m_filters = nullptr;
    QTimer* m_ageing = nullptr;
    QLabel* m_addressLabel = nullptr;
    QLineEdit* m_address = nullptr;
    QPushButton* m_connect = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace zuz

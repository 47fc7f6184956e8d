/*
 * Runs the spots window. Lines from the cluster client are read into spots and added to the table
 * model with their mark. They are shown through the filter model and, when new, raised as desktop
 * alerts. The constructor builds the models and controls, hands the filter bar's filter and age to
 * the models, and wires the client, language, log, filter bar, ageing timer and notifier to the
 * slots here. Showing the window starts a connection from the stored address, and closing it stops
 * the client. A double click, Enter or a clicked alert emits spotChosen with the model's spot.
 */
#include "ui/cluster/SpotsDock.h"

#include "core/services/Clock.h"
#include "core/station/Settings.h"
#include "core/station/StationCallsign.h"
#include "core/texts/Texts.h"
#include "platform/DBusNotifier.h"
#include "platform/TextCodec.h"
#include "ui/cluster/SpotFilterBar.h"
#include "ui/cluster/SpotFilterModel.h"
#include "ui/cluster/SpotTableModel.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/EnterClicks.h"
#include "ui/common/EntryState.h"
#include "ui/common/NamedControls.h"
#include "ui/document/LogDocument.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zuz {
namespace {

// Starting widths of the columns, in digits of the font.
constexpr int ColumnDigits[SpotTableModel::Columns] = {6, 10, 8, 11, 11, 28, 14, 6, 30};
// How often the spots are aged: a row fades or leaves within this of its time.
constexpr std::chrono::seconds AgeingInterval{10};

} // namespace

// When the context gives no notifier, a DBusNotifier parented to the dock is made, so the dock
// owns only that fallback.
SpotsDock::SpotsDock(AppContext& context, EntryState& state, const LogDocument& log,
                     QWidget* parent)
    : QDockWidget(parent)
    , m_context(context)
    , m_state(state)
    , m_log(log)
    , m_client(context.clusterRetryDelay)
    , m_reader(context.programDirectory)
    , m_notifier(context.notifier ? context.notifier : new DBusNotifier(this))
{
    setObjectName(QStringLiteral("Spots_Cluster"));
    // The models come before the controls, because buildControls gives m_shown to the view as its
    // model.
    m_model = new SpotTableModel(this);
    m_shown = new SpotFilterModel(m_model, this);
    // buildControls must run before the lines below: it creates m_filters, m_view and the fields
    // that the filter, the age and the connections use.
    setWidget(buildControls());
    m_shown->setFilter(m_filters->filter());
    m_model->setAgeSeconds(m_filters->ageSeconds());
    m_ageing = new QTimer(this);
    // Its timeout is connected further down; no tick can be delivered before the event loop runs.
    m_ageing->start(AgeingInterval);

    // Each received line goes through the reader and the model in takeLine; each state change
    // rewrites the status line.
    connect(&m_client, &ClusterClient::lineReceived, this, &SpotsDock::takeLine);
    connect(&m_client, &ClusterClient::stateChanged, this, &SpotsDock::showState);
    connect(&m_state, &EntryState::languageChanged, this, &SpotsDock::retranslate);
    // Every change of the log re-marks the listed spots.
    connect(&m_log, &LogDocument::linesChanged, this, &SpotsDock::readLog);
    connect(m_address, &QLineEdit::returnPressed, this, &SpotsDock::connectToCluster);
    connect(m_connect, &QPushButton::clicked, this, &SpotsDock::connectToCluster);
    // The lambdas read the bar's current filter or age at each change instead of taking a value
    // from the signal.
    connect(m_filters, &SpotFilterBar::filterChanged, this,
            [this] { m_shown->setFilter(m_filters->filter()); });
    connect(m_filters, &SpotFilterBar::ageChanged, this,
            [this] { m_model->setAgeSeconds(m_filters->ageSeconds()); });
    connect(m_ageing, &QTimer::timeout, this, &SpotsDock::age);
    connect(m_notifier, &Notifier::activated, this, &SpotsDock::bringForward);
    connect(m_view, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { chooseRow(index.row()); });

    // The stored address only fills the field; connecting waits for showEvent.
    m_address->setText(codec::fromUtf8(Settings(context.settings).text(setting::ClusterTelnet)));
    // Both run once here, so the first marks and captions exist before any signal; retranslate
    // also fills the status line through showState.
    readLog();
    retranslate();
}

QWidget* SpotsDock::buildControls()
{
    auto* controls = new QWidget(this);
    m_addressLabel = named(new QLabel(controls), "Label_Adresse_Cluster");
    m_address = named(new QLineEdit(controls), "Adresse_Cluster");
    // The buddy lets the label's access key reach the field, and retranslate names the field after
    // this label.
    m_addressLabel->setBuddy(m_address);
    m_connect = named(new QPushButton(controls), "Connecter_Cluster");
    // Return or Enter on the button connects, like a click.
    EnterClicks::install(m_connect);
    m_filters = new SpotFilterBar(m_context.settings, controls);
    m_status = named(new QLabel(controls), "Etat_Cluster");

    m_view = named(new QTableView(controls), "Liste_Spots");
    m_view->setModel(m_shown);
    // Newest first until the operator sorts by another column.
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(SpotTableModel::Time, Qt::DescendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    // Rows of one height: a full list scrolls without measuring each spot.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(true);
    // Widths follow the font. With a digit 7 pixels wide, an entry of 10 gives a section of 70
    // pixels.
    const int digit = m_view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int column = 0; column < SpotTableModel::Columns; ++column)
        m_view->horizontalHeader()->resizeSection(column, digit * ColumnDigits[column]);
    // The dock watches the view's keys so that Enter chooses the current spot; see eventFilter.
    m_view->installEventFilter(this);

    auto* address = new QHBoxLayout;
    address->addWidget(m_addressLabel);
    address->addWidget(m_address, 1);
    address->addWidget(m_connect);
    auto* layout = new QVBoxLayout(controls);
    layout->addLayout(address);
    layout->addWidget(m_filters);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    return controls;
}

void SpotsDock::retranslate()
{
    const Language language = m_state.language();
    const auto caption = [language](TextId id) {
        return codec::fromUtf8(text(id, language));
    };
    setWindowTitle(caption(TextId::Mnu_Spots_Cluster));
    m_addressLabel->setText(caption(TextId::SpotsAddressLabel));
    m_connect->setText(caption(TextId::SpotsConnect));
    m_filters->retranslate(language);
    // This must follow the label's caption, because the field's accessible name is taken from the
    // translated label text.
    accessible::nameAfter(m_address, m_addressLabel->text());
    m_view->setAccessibleName(caption(TextId::A11y_SpotList));
    m_model->setLanguage(language);
    // The status line is rebuilt so that it is in the new language too.
    showState();
}

void SpotsDock::connectToCluster()
{
    Settings settings(m_context.settings);
    const QString typed = m_address->text().trimmed();
    // An empty field is how the operator disconnects: the stored address is cleared and the client
    // stops.
    if (typed.isEmpty()) {
        settings.setText(setting::ClusterTelnet, "");
        m_client.stop();
        showState();
        return;
    }
    const auto address = cluster::ClusterAddress::parse(typed.toStdString());
    // An address that does not parse leaves the setting and the running client as they were; the
    // message ends with the typed text and focus returns to the field.
    if (!address) {
        m_context.prompt.inform(
            std::string(text(TextId::ClusterAddressInvalid, m_state.language())) +
            typed.toStdString());
        m_address->setFocus();
        return;
    }
    // The parsed address's own text is stored and written back, so the field shows the form the
    // address gives.
    settings.setText(setting::ClusterTelnet, address->text());
    m_address->setText(codec::fromUtf8(address->text()));
    // The client gets the station's callsign in its display form.
    m_client.start(*address, station::displayForm(m_state.stationCallsign()));
}

void SpotsDock::showState()
{
    const Language language = m_state.language();
    // The client's address is read even when it is stopped; the Stopped and Ended cases do not use
    // it.
    const std::string where = m_client.address().text();
    std::string shown;
    switch (m_client.state()) {
    case ClusterClient::State::Stopped:
    case ClusterClient::State::Ended:
        shown = text(TextId::ClusterNotConnected, language);
        break;
    case ClusterClient::State::Connecting:
        shown = std::string(text(TextId::ClusterConnecting, language)) + where;
        break;
    case ClusterClient::State::Connected:
        shown = std::string(text(TextId::ClusterConnected, language)) + where;
        break;
    // While waiting to retry, the caption and the address are followed by the client's last error
    // in brackets.
    case ClusterClient::State::Waiting:
        shown = std::string(text(TextId::ClusterRetrying, language)) + where + " (" +
                m_client.lastError().toStdString() + ")";
        break;
    }
    m_status->setText(codec::fromUtf8(shown));
}

long long SpotsDock::now() const
{
    // One time base for the model's ageing and the alert memory: seconds since the epoch on the
    // context clock.
    return secondsSinceEpoch(m_context.clock.utcNow());
}

void SpotsDock::takeLine(const QByteArray& line)
{
    // Lines the reader cannot make a spot from are dropped without a trace.
    const auto spot = m_reader.read(std::string_view(line.constData(), std::size_t(line.size())));
    if (!spot)
        return;
    // addSpot gives back the mark the spot takes from the log, which decides whether it alerts.
    alert(*spot, m_model->addSpot(*spot, now()));
}

void SpotsDock::age()
{
    m_model->age(now());
}

// A new spot the hunter's filters let through and his alerts ask for, once per site and
// band within the age; the notification names what is new, where and who.
void SpotsDock::alert(const cluster::Spot& spot, cluster::SpotMark mark)
{
    // Because of the short-circuit, the alert memory is reached only for spots the current filter
    // shows.
    if (!m_shown->filter().accepts(spot, mark) ||
        !m_alerts.take(spot, mark, m_filters->alerts(), now(), m_filters->ageSeconds()))
        return;
    const auto told = cluster::SpotAlerts::textOf(spot, mark, m_state.language());
    // The spot's key travels with the notification and comes back through activated into
    // bringForward, which finds the row by it.
    m_notifier->notify(codec::fromUtf8(told.title), codec::fromUtf8(told.body),
                       codec::fromUtf8(cluster::SpotList::keyOf(spot)));
    if (m_filters->alertSounds())
        QApplication::beep();
}

// The spot of a clicked alert, still listed, comes forward and begins the contact.
void SpotsDock::bringForward(const QString& key)
{
    // A spot that has aged out since its alert finds no row, and the click does nothing.
    const auto row = m_model->rowOf(key.toStdString());
    if (!row)
        return;
    // The main window is restored and raised before the dock shows, so the spot comes into sight.
    QWidget* main = window();
    if (main->isMinimized())
        main->showNormal();
    main->raise();
    show();
    // A row hidden by the filter maps to an invalid index: nothing is selected, yet the spot is
    // still chosen.
    const QModelIndex shown =
        m_shown->mapFromSource(m_model->index(*row, SpotTableModel::Callsign));
    if (shown.isValid()) {
        m_view->setCurrentIndex(shown);
        m_view->scrollTo(shown);
    }
    emit spotChosen(m_model->spot(*row));
}

// A row of the view: the spot of the activation it shows.
void SpotsDock::chooseRow(int row)
{
    // row counts in the filter model, as the view orders it, and is mapped to the source row
    // before the spot is read; column 0 only serves the mapping.
    const QModelIndex index = m_shown->mapToSource(m_shown->index(row, 0));
    if (index.isValid())
        emit spotChosen(m_model->spot(index.row()));
}

// The marks follow the log: indexed once per change, each row is a look-up.
void SpotsDock::readLog()
{
    m_model->setLog(m_log.workedBefore());
}

// Opened, the window connects; a main window merely restored from its icon changes nothing.
void SpotsDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Only a Stopped client is started here. Any other state, Ended included, returns without
    // connecting, as does a show that comes from the window system.
    if (event->spontaneous() || m_client.state() != ClusterClient::State::Stopped)
        return;
    // With an empty field no connection is tried, since it would only clear the stored address;
    // the operator is put in the field instead.
    if (m_address->text().trimmed().isEmpty()) {
        showState();
        m_address->setFocus();
    } else {
        connectToCluster();
    }
}

// Closed, the window lets the cluster go; its spots stay for the next opening.
void SpotsDock::closeEvent(QCloseEvent* event)
{
    m_client.stop();
    QDockWidget::closeEvent(event);
}

// Enter on a spot takes it, as a double click does.
bool SpotsDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Without a current row, Enter falls through to the view's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_view->currentIndex().isValid()) {
            chooseRow(m_view->currentIndex().row());
            // Returning true consumes the key, so the view does not also act on it.
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace zuz

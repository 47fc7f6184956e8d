/*
 * Follows the radio for the entry: RadioLink's changed signal refreshes the status label and
 * offers the radio's band and mode to the entry. A change to the model, port or speed setting
 * restarts the link, and a language change rewords the status. The status label is made on the
 * first restart with a configured radio and is kept after that.
 */
#include "ui/radio/RadioFollower.h"

#include "core/radio/RadioBands.h"
#include "core/radio/RadioReadout.h"
#include "core/station/Settings.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNotice.h"
#include "ui/common/EntryState.h"
#include "ui/common/SettingWatch.h"
#include "ui/entry/BandAndModeOffer.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace zuz {

RadioFollower::RadioFollower(QMainWindow& window, BandAndModeOffer& entry, const EntryState& state,
                             SettingsStore& settings)
    : QObject(&window)
    , m_window(window)
    , m_entry(entry)
    , m_state(state)
    , m_settings(settings)
    , m_link(new RadioLink(this))
{
    m_link->setObjectName(QStringLiteral("radioLink"));
    connect(m_link, &RadioLink::changed, this, &RadioFollower::radioChanged);
    connect(&m_state, &EntryState::languageChanged, this, &RadioFollower::showStatus);
    // Watches the model, port and speed keys; a change to any of them reconnects through restart.
    const auto* radioSettings = new SettingWatch(
        settings, {setting::RadioModel.key, setting::RadioPort.key, setting::RadioSpeed.key}, this);
    connect(radioSettings, &SettingWatch::changed, this, &RadioFollower::restart);
}

void RadioFollower::restart()
{
    const RadioConnection connection = RadioConnection::stored(Settings(m_settings));
    // The status bar appears with the first radio; the window without one stays as it was.
    if (connection.configured() && !m_status) {
        m_status = new QLabel(&m_window);
        m_status->setObjectName(QStringLiteral("Etat_Radio"));
        m_window.statusBar()->addWidget(m_status);
        accessible::makeNotice(m_status, false);
    }
    m_link->connectTo(connection);
    showStatus();
}

void RadioFollower::entryReset()
{
    follow();
}

void RadioFollower::radioChanged()
{
    showStatus();
    follow();
}

void RadioFollower::follow()
{
    const auto& state = m_link->state();
    // No state means no answering radio, so the entry keeps its band and mode.
    if (!state)
        return;
    // A frequency outside the known bands, or a mode with no entry form, offers nothing for that
    // field, but the other field is still offered.
    if (const auto band = radio::bandOfFrequency(state->hertz))
        m_entry.offerBand(codec::fromUtf8(*band));
    if (const auto mode = radio::entryModeOf(state->mode))
        m_entry.offerMode(codec::fromUtf8(*mode));
}

void RadioFollower::showStatus()
{
    if (!m_status)
        return;
    const Language language = m_state.language();
    std::string line;
    if (const auto& state = m_link->state())
        line = radio::statusLine(*state, language);
    else if (const auto& failure = m_link->failure())
        line = radio::unreachableLine(*failure, m_link->connection(), language);
    const QString shown = codec::fromUtf8(line);
    // An unchanged line is not set again, so the screen reader is not told the same thing twice.
    if (shown == m_status->text())
        return;
    m_status->setText(shown);
    // A screen reader hears of each change only when the operator asked for it: the
    // frequency changes with every turn of the dial.
    accessible::setAnnounced(
        m_status, Settings(m_settings).yes(setting::AnnounceRadio, m_state.stationCallsign()));
    accessible::announce(m_status);
}

void RadioFollower::tune(qint64 hertz, const QString& entryMode)
{
    if (!m_link->state())
        return;
    // The entry's mode is turned into the radio's form, which may depend on the frequency.
    m_link->tune(hertz, std::string(radio::radioModeOf(entryMode.toStdString(), hertz)));
}

} // namespace zuz

#include "RadioFollower.h"

#include "EntryChain.h"
#include "EntryState.h"
#include "MainForm.h"
#include "TextCodec.h"
#include "radio/RadioBands.h"
#include "radio/RadioReadout.h"
#include "station/Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

namespace zuz {

using entry::Field;

RadioFollower::RadioFollower(QMainWindow& window, MainForm& ui, EntryState& state,
                             EntryChain& entry, SettingsStore& settings)
    : QObject(&window)
    , m_window(window)
    , m_ui(ui)
    , m_state(state)
    , m_entry(entry)
    , m_settings(settings)
    , m_link(new RadioLink(this))
{
    m_link->setObjectName(QStringLiteral("radioLink"));
    connect(m_link, &RadioLink::changed, this, &RadioFollower::radioChanged);
    connect(&m_state, &EntryState::languageChanged, this, &RadioFollower::showStatus);
    // A key typed into the field, or an entry picked from its list, is the operator's
    // choice; the program's own changes of the text are neither.
    const auto typedInto = [this](QComboBox* combo, bool& typed) {
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [&typed] { typed = true; });
        connect(combo, &QComboBox::activated, this, [&typed] { typed = true; });
    };
    typedInto(m_ui.Bande_A, m_bandTyped);
    typedInto(m_ui.Mode_A, m_modeTyped);
}

void RadioFollower::restart()
{
    const RadioConnection connection = RadioConnection::stored(Settings(m_settings));
    // The status bar appears with the first radio; the window without one stays as it was.
    if (connection.configured() && !m_status) {
        m_status = new QLabel(&m_window);
        m_status->setObjectName(QStringLiteral("Etat_Radio"));
        m_window.statusBar()->addWidget(m_status);
    }
    m_link->connectTo(connection);
    showStatus();
}

void RadioFollower::entryReset()
{
    m_bandTyped = false;
    m_modeTyped = false;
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
    if (!state || !enteringNewContact())
        return;
    if (const auto band = radio::bandOfFrequency(state->hertz); band && !m_bandTyped)
        follow(Field::Bande_A, codec::fromUtf8(*band));
    if (const auto mode = radio::entryModeOf(state->mode); mode && !m_modeTyped)
        follow(Field::Mode_A, codec::fromUtf8(*mode));
}

void RadioFollower::follow(Field field, const QString& text)
{
    const QComboBox* combo = field == Field::Bande_A ? m_ui.Bande_A : m_ui.Mode_A;
    if (combo->currentText() != text)
        m_entry.pick(field, text);
}

// A contact shown from the list disables the callsign; one opened for modification is in
// EditMode. Neither is a new contact.
bool RadioFollower::enteringNewContact() const
{
    return !m_state.editMode() && m_ui.Ind_A->isEnabled();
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
    m_status->setText(codec::fromUtf8(line));
}

void RadioFollower::tune(qint64 hertz, const QString& entryMode)
{
    if (!m_link->state())
        return;
    m_link->tune(hertz, std::string(radio::radioModeOf(entryMode.toStdString(), hertz)));
}

} // namespace zuz

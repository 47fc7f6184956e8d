/*
 * Ties the Oui and Non menu actions to the station's ConfirmSave setting: load ticks the one the
 * setting names, triggering either ticks it and stores the choice, and asks reads which one is
 * ticked.
 */
#include "SaveConfirmation.h"

#include "EntryState.h"
#include "station/Settings.h"

#include <QAction>

namespace zuz {

SaveConfirmation::SaveConfirmation(QAction* yes, QAction* no, SettingsStore& settings,
                                   const EntryState& state, QObject* parent)
    : QObject(parent)
    , m_yes(yes)
    , m_no(no)
    , m_settings(settings)
    , m_state(state)
{
    connect(m_yes, &QAction::triggered, this, [this] { choose(true); });
    connect(m_no, &QAction::triggered, this, [this] { choose(false); });
}

void SaveConfirmation::load()
{
    const bool asks = Settings(m_settings).yes(setting::ConfirmSave, m_state.stationCallsign());
    (asks ? m_yes : m_no)->setChecked(true);
}

bool SaveConfirmation::asks() const
{
    return m_yes->isChecked();
}

void SaveConfirmation::choose(bool asks)
{
    (asks ? m_yes : m_no)->setChecked(true);
    // The choice is stored under the current callsign, the same key load reads it back with.
    Settings(m_settings).setYes(setting::ConfirmSave, m_state.stationCallsign(), asks);
}

} // namespace zuz

#pragma once

#include "services/SettingsStore.h"

#include <QObject>

class QAction;

namespace zuz {

class EntryState;

// The option "Confirmer chaque QSO": its menu entries Oui and Non, and the station's
// setting behind them. A save reads the ticked entry, as the date and time read the
// separators' entry, so a choice counts at once.
class SaveConfirmation final : public QObject {
    Q_OBJECT

public:
    SaveConfirmation(QAction* yes, QAction* no, SettingsStore& settings, const EntryState& state,
                     QObject* parent);

    // Ticks the entry the current station's setting names.
    void load();

    // True when a save asks "Voulez vous enregistrer ces données ?" before writing.
    bool asks() const;

private:
    void choose(bool asks);

    QAction* m_yes;
    QAction* m_no;
    SettingsStore& m_settings;
    const EntryState& m_state;
};

} // namespace zuz

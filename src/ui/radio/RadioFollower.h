#pragma once

#include "entry/EntryRules.h"
#include "radio/RadioLink.h"
#include "services/SettingsStore.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QMainWindow;
class QString;

namespace zuz {

class EntryChain;
class EntryState;
struct MainForm;

// Keeps a new contact on the radio: while the radio of the settings answers, the band and
// the mode of the entry follow its frequency and mode, until the operator types into one
// of them; the entry's reset lets them follow again. The status bar tells the frequency
// and mode, or quietly that the radio does not answer; without a radio it shows nothing.
class RadioFollower final : public QObject {
    Q_OBJECT

public:
    RadioFollower(QMainWindow& window, MainForm& ui, EntryState& state, EntryChain& entry,
                  SettingsStore& settings);

    // Reaches the radio of the settings, dropping the one in use.
    void restart();
    // The entry was reset: the new contact follows the radio from its present state.
    void entryReset();
    // Tunes the radio, while one answers, to a spot's frequency and the radio's form of
    // the entry's mode (`entryMode` empty: the radio keeps its mode).
    void tune(qint64 hertz, const QString& entryMode);

private:
    void radioChanged();
    void follow();
    void follow(entry::Field field, const QString& text);
    bool enteringNewContact() const;
    void showStatus();

    QMainWindow& m_window;
    MainForm& m_ui;
    EntryState& m_state;
    EntryChain& m_entry;
    SettingsStore& m_settings;
    RadioLink* m_link;
    QLabel* m_status = nullptr;
    // The operator typed into the field, or picked from its list, since the last reset.
    bool m_bandTyped = false;
    bool m_modeTyped = false;
};

} // namespace zuz

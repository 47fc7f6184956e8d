#pragma once

#include "core/services/SettingsStore.h"
#include "platform/radio/RadioLink.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QMainWindow;
class QString;

namespace zuz {

class BandAndModeOffer;
class EntryState;

// Keeps a new contact on the radio: while the radio of the settings answers, the band and
// the mode of the entry follow its frequency and mode, until the operator types into one
// of them; the entry's reset lets them follow again. The status bar tells the frequency
// and mode, or quietly that the radio does not answer; without a radio it shows nothing.
// A change of the radio's settings, from whatever window, drops the radio for the new one.
class RadioFollower final : public QObject {
    Q_OBJECT

public:
    // The status bar is `window`'s; the band and mode go to `entry` as offers.
    RadioFollower(QMainWindow& window, BandAndModeOffer& entry, const EntryState& state,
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
    void showStatus();

    QMainWindow& m_window;
    BandAndModeOffer& m_entry;
    const EntryState& m_state;
    SettingsStore& m_settings;
    RadioLink* m_link;
    QLabel* m_status = nullptr;
};

} // namespace zuz

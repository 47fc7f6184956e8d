#pragma once

#include "core/radio/RadioConnection.h"
#include "core/services/Radio.h"

#include <QObject>

#include <memory>
#include <optional>

class QTimer;

namespace zuz {

// Asks the radio for its frequency and mode every half second, and opens it again a few
// seconds after it fell silent or could not be opened. It lives in a thread of its own
// (RadioLink's), so that a slow radio never holds a window.
class RadioPoller final : public QObject {
    Q_OBJECT

public:
    static constexpr int PollInterval = 500;   // milliseconds
    static constexpr int RetryInterval = 3000; // milliseconds

    explicit RadioPoller(RadioConnection connection);
    ~RadioPoller() override;

    // Opens the radio and starts polling; called in the poller's thread.
    void begin();
    // Tunes the radio, then reads it at once; nothing while it is not open.
    void tune(qint64 hertz, const QString& mode);

signals:
    // The radio answered with a frequency or a mode other than the last, or answered after
    // a silence.
    void answered(qint64 hertz, const QString& mode);
    // The radio cannot be reached; `failure` is a RadioFailure.
    void silent(int failure);

private:
    void open();
    void poll();
    void fellSilent(RadioFailure failure);

    RadioConnection m_connection;
    std::unique_ptr<Radio> m_radio;
    std::optional<RadioState> m_last;
    QTimer* m_pollTimer;
    QTimer* m_retryTimer;
};

} // namespace zuz

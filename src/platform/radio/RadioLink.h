#pragma once

#include "core/radio/RadioConnection.h"
#include "core/services/Radio.h"

#include <QObject>

#include <optional>
#include <string>

class QThread;

namespace zuz {

class RadioPoller;

// The radio as the windows see it: polled in a thread of its own, its last state and why
// it is silent kept here and signalled on each change. A radio that cannot be reached is
// tried again every few seconds until it answers or the link stops.
class RadioLink final : public QObject {
    Q_OBJECT

public:
    explicit RadioLink(QObject* parent = nullptr);
    ~RadioLink() override;

    // Drops the radio in use and reaches the one of `connection`; none for model 0.
    void connectTo(const RadioConnection& connection);
    // Drops the radio in use.
    void stop();

    const RadioConnection& connection() const { return m_connection; }
    // The last frequency and mode read; nullopt until the radio answers and while it is
    // silent.
    const std::optional<RadioState>& state() const { return m_state; }
    // Why the radio is silent; nullopt while it answers or before the first attempt ends.
    const std::optional<RadioFailure>& failure() const { return m_failure; }

    // Tunes the radio to `hertz` and, unless empty, `mode` (a Hamlib mode name).
    void tune(std::int64_t hertz, const std::string& mode = {});

signals:
    void changed();

private:
    void halt();
    void answered(qint64 hertz, const QString& mode);
    void silent(int failure);

    RadioConnection m_connection;
    std::optional<RadioState> m_state;
    std::optional<RadioFailure> m_failure;
    QThread* m_thread = nullptr;
    RadioPoller* m_poller = nullptr;
    unsigned m_generation = 0;
};

} // namespace zuz

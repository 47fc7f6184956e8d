/*
 * Opens a radio and reads it on two timers. The repeating poll timer reads the radio's state, and
 * the single-shot retry timer calls open again. A failed open or an unanswered read drops the
 * radio, emits silent and arms the retry. A state equal to the last one is not emitted.
 */
#include "platform/radio/RadioPoller.h"

#include "platform/radio/HamlibRadio.h"

#include <QTimer>

namespace zuz {

RadioPoller::RadioPoller(RadioConnection connection)
    : m_connection(std::move(connection))
    , m_pollTimer(new QTimer(this))
    , m_retryTimer(new QTimer(this))
{
    m_pollTimer->setInterval(PollInterval);
    m_retryTimer->setInterval(RetryInterval);
    // Single shot, so each failure schedules one reopen; fellSilent arms it again after the next
    // failure.
    m_retryTimer->setSingleShot(true);
    connect(m_pollTimer, &QTimer::timeout, this, &RadioPoller::poll);
    connect(m_retryTimer, &QTimer::timeout, this, &RadioPoller::open);
}

// The radio is closed in the thread that used it.
RadioPoller::~RadioPoller() = default;

void RadioPoller::begin()
{
    open();
}

void RadioPoller::open()
{
    HamlibRadio::Opened opened = HamlibRadio::open(m_connection);
    if (!opened.radio) {
        fellSilent(opened.failure);
        return;
    }
    m_radio = std::move(opened.radio);
    m_pollTimer->start();
    // Read at once, so the first answer does not wait a full PollInterval.
    poll();
}

void RadioPoller::poll()
{
    if (!m_radio)
        return;
    const auto state = m_radio->state();
    if (!state) {
        fellSilent(RadioFailure::NoAnswer);
        return;
    }
    if (state == m_last)
        return;
    m_last = state;
    emit answered(state->hertz, QString::fromStdString(state->mode));
}

void RadioPoller::fellSilent(RadioFailure failure)
{
    m_pollTimer->stop();
    m_radio.reset();
    // Cleared so that the first state read after a reopen is emitted even if it is unchanged.
    m_last.reset();
    emit silent(int(failure));
    m_retryTimer->start();
}

void RadioPoller::tune(qint64 hertz, const QString& mode)
{
    if (m_radio && m_radio->tune(hertz, mode.toStdString()))
        poll();
}

} // namespace zuz

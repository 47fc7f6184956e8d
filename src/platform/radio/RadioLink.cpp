#include "platform/radio/RadioLink.h"

#include "platform/radio/HamlibRadio.h"
#include "platform/radio/RadioPoller.h"

#include <QThread>

namespace zuz {
namespace {

// How long the end of a link waits for a radio call in progress. Hamlib's waits are
// bounded (HamlibRadio); a call that outlasts them ends on its own, its thread deleting
// itself, so neither a new link nor the program's end hangs on it.
constexpr unsigned long LongestStop = 5000; // milliseconds

} // namespace

RadioLink::RadioLink(QObject* parent)
    : QObject(parent)
{
}

RadioLink::~RadioLink()
{
    halt();
}

void RadioLink::connectTo(const RadioConnection& connection)
{
    stop();
    m_connection = connection;
    if (!connection.configured())
        return;
    HamlibRadio::prepare();
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("radio"));
    m_poller = new RadioPoller(connection);
    m_poller->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_poller, &RadioPoller::begin);
    connect(m_thread, &QThread::finished, m_poller, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    // What an earlier poller sent and this link has not yet seen is not for this one.
    const unsigned generation = ++m_generation;
    connect(m_poller, &RadioPoller::answered, this,
            [this, generation](qint64 hertz, const QString& mode) {
                if (generation == m_generation)
                    answered(hertz, mode);
            });
    connect(m_poller, &RadioPoller::silent, this, [this, generation](int failure) {
        if (generation == m_generation)
            silent(failure);
    });
    m_thread->start();
}

void RadioLink::stop()
{
    const bool wasShown = m_state || m_failure;
    halt();
    if (wasShown)
        emit changed();
}

void RadioLink::halt()
{
    ++m_generation;
    m_state.reset();
    m_failure.reset();
    m_connection = {};
    if (!m_thread)
        return;
    m_thread->quit();
    if (m_thread->wait(LongestStop))
        delete m_thread;
    m_thread = nullptr;
    m_poller = nullptr;
}

void RadioLink::tune(std::int64_t hertz, const std::string& mode)
{
    if (!m_poller)
        return;
    QMetaObject::invokeMethod(
        m_poller,
        [poller = m_poller, hertz, mode = QString::fromStdString(mode)] {
            poller->tune(hertz, mode);
        },
        Qt::QueuedConnection);
}

void RadioLink::answered(qint64 hertz, const QString& mode)
{
    m_state = RadioState{hertz, mode.toStdString()};
    m_failure.reset();
    emit changed();
}

void RadioLink::silent(int failure)
{
    m_state.reset();
    m_failure = RadioFailure(failure);
    emit changed();
}

} // namespace zuz

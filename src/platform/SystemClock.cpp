/*
 * Reads the current time from Qt, in UTC or local time, and copies its fields into a DateTime
 * without milliseconds.
 */
#include "platform/SystemClock.h"

#include <QDateTime>

namespace zuz {
namespace {

DateTime fromQt(const QDateTime& at)
{
    const QDate d = at.date();
    const QTime t = at.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

} // namespace

DateTime SystemClock::utcNow() const
{
    return fromQt(QDateTime::currentDateTimeUtc());
}

DateTime SystemClock::localNow() const
{
    return fromQt(QDateTime::currentDateTime());
}

} // namespace zuz

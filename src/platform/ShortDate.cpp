/*
 * Builds a QDate from year, month and day, then formats it in the default locale's short form.
 */
#include "platform/ShortDate.h"

#include <QDate>
#include <QLocale>

namespace zuz {

std::string shortDate(const DateTime& date)
{
    const QDate day(date.year, date.month, date.day);
    return QLocale().toString(day, QLocale::ShortFormat).toStdString();
}

} // namespace zuz

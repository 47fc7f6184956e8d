/*
 * Converts between a contact's fields and its fixed-column log line: fromLine cuts each field out
 * by start column and width, and toLine lays each one back at those same columns.
 */
#include "core/log/QsoRecord.h"

#include "core/common/FixedColumns.h"

namespace zuz {

std::string QsoRecord::field(std::string_view line, Column column)
{
    return columns::take(line, column.start, column.width);
}

QsoRecord QsoRecord::fromLine(std::string_view line)
{
    QsoRecord r;
    r.callsign = field(line, Callsign);
    r.filler = field(line, Filler);
    r.reference = field(line, ReferenceField);
    r.repeatMark = columns::at(line, RepeatMark.start);
    r.date = field(line, Date);
    r.time = field(line, Time);
    r.mode = field(line, Mode);
    r.band = field(line, Band);
    r.rstReceived = field(line, RstReceived);
    r.rstSent = field(line, RstSent);
    r.siteName = field(line, SiteName);
    r.qslReceived = columns::at(line, QslReceivedColumn);
    r.qslSent = columns::at(line, QslSentColumn);
    return r;
}

std::string QsoRecord::toLine() const
{
    using columns::fit;
    // Callsign, filler, reference and repeat mark fill columns 1-28 without gaps; each field from
    // the date on takes one trailing blank, so the site name ends at 123 and the QSL flags land at
    // 125 and 127.
    std::string line;
    line.reserve(LineWidth);
    line += fit(callsign, Callsign.width);
    line += fit(filler, Filler.width);
    line += fit(reference, ReferenceField.width);
    line += repeatMark;
    line += fit(date, Date.width) + ' ';
    line += fit(time, Time.width) + ' ';
    line += fit(mode, Mode.width) + ' ';
    line += fit(band, Band.width) + ' ';
    line += fit(rstReceived, RstReceived.width) + ' ';
    line += fit(rstSent, RstSent.width) + ' ';
    line += fit(siteName, SiteName.width) + ' ';
    line += qslReceived;
    line += ' ';
    line += qslSent;
    return line;
}

} // namespace zuz

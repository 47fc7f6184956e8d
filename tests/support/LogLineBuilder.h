#pragma once

#include "core/log/QsoRecord.h"

#include <string>
#include <utility>

namespace zuz::test {

// A log line built field by field. Every setter returns a changed copy, so a test keeps one
// builder with the fields all its contacts share and derives each contact from it:
//
//     const LogLineBuilder Contact = LogLineBuilder().mode("SSB").band("14 Mhz");
//     writeLog({Contact.callsign("F1AAA").date("01/01/16")});
//
// A field not given stays as in a new record: blank, the filler five blanks. The builder
// converts to the 127-column line wherever a std::string is expected; line() says it
// explicitly.
class LogLineBuilder {
public:
    LogLineBuilder callsign(std::string value) const
    {
        return with(&QsoRecord::callsign, std::move(value));
    }
    // All five columns between the callsign and the reference.
    LogLineBuilder filler(std::string value) const
    {
        return with(&QsoRecord::filler, std::move(value));
    }
    // The filler's last four columns, after its leading blank.
    LogLineBuilder tag(const std::string& value) const { return filler(" " + value); }
    LogLineBuilder reference(std::string value) const
    {
        return with(&QsoRecord::reference, std::move(value));
    }
    LogLineBuilder repeatMark(char value = '*') const
    {
        return with(&QsoRecord::repeatMark, std::move(value));
    }
    LogLineBuilder date(std::string value) const
    {
        return with(&QsoRecord::date, std::move(value));
    }
    LogLineBuilder time(std::string value) const
    {
        return with(&QsoRecord::time, std::move(value));
    }
    LogLineBuilder mode(std::string value) const
    {
        return with(&QsoRecord::mode, std::move(value));
    }
    LogLineBuilder band(std::string value) const
    {
        return with(&QsoRecord::band, std::move(value));
    }
    LogLineBuilder reports(std::string received, std::string sent) const
    {
        return with(&QsoRecord::rstReceived, std::move(received))
            .with(&QsoRecord::rstSent, std::move(sent));
    }
    LogLineBuilder siteName(std::string value) const
    {
        return with(&QsoRecord::siteName, std::move(value));
    }
    LogLineBuilder qslReceived(char value = '*') const
    {
        return with(&QsoRecord::qslReceived, std::move(value));
    }
    LogLineBuilder qslSent(char value = '*') const
    {
        return with(&QsoRecord::qslSent, std::move(value));
    }

    const QsoRecord& record() const { return m_record; }
    std::string line() const { return m_record.toLine(); }
    operator std::string() const { return line(); }

private:
    template <typename Field, typename Value>
    LogLineBuilder with(Field QsoRecord::*field, Value&& value) const
    {
        LogLineBuilder changed = *this;
        changed.m_record.*field = std::forward<Value>(value);
        return changed;
    }

    QsoRecord m_record;
};

} // namespace zuz::test

#include "log/LoggedContacts.h"

#include "log/LogLineWriter.h"
#include "log/QsoRecord.h"
#include "log/Reference.h"

#include <algorithm>

namespace zuz {
namespace {

// Between the fields of a key: a character no field of a log line holds.
constexpr char Separator = '\x1F';

char capital(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

std::string LoggedContacts::key(std::string_view logLine)
{
    using R = QsoRecord;
    std::string key;
    key.reserve(48);
    key += LogLineWriter::trimmedField(logLine, R::Callsign);
    key += Separator;
    key += Reference::NormaliseReference(LogLineWriter::trimmedField(logLine, R::ReferenceField));
    key += Separator;
    key += LogLineWriter::field(logLine, R::Date);
    key += Separator;
    key += LogLineWriter::field(logLine, R::Time);
    key += Separator;
    key += LogLineWriter::trimmedField(logLine, R::Band);
    key += Separator;
    key += LogLineWriter::trimmedField(logLine, R::Mode);
    std::transform(key.begin(), key.end(), key.begin(), capital);
    return key;
}

bool LoggedContacts::add(std::string_view logLine)
{
    return m_contacts.insert(key(logLine)).second;
}

} // namespace zuz

#pragma once

#include "core/services/Clock.h"

#include <string>

namespace zuz::clocklabels {

// "DD/MM/YY": the date a contact takes in real-time entry.
std::string date(const DateTime& at);

// "HH:MM": the time a contact takes in real-time entry (of the UTC clock).
std::string hoursMinutes(const DateTime& at);

// "HH:MM" followed by " Utc".
std::string utcTime(const DateTime& at);

// "HH:MM" followed by " Loc".
std::string localTime(const DateTime& at);

} // namespace zuz::clocklabels

#pragma once

#include "core/radio/RadioConnection.h"
#include "core/services/Radio.h"
#include "core/texts/Language.h"

#include <cstdint>
#include <string>

// What the program says of the radio: in the main window's status bar and on the command
// line.
namespace zuz::radio {

// A frequency in kilohertz, to the hertz: 14074000 gives "14074.000".
std::string kilohertz(std::int64_t hertz);

// The status line of a radio that answers: "Radio : 14074.000 kHz USB".
std::string statusLine(const RadioState& state, Language language);

// The status line while the radio cannot be reached; the program keeps trying.
std::string unreachableLine(RadioFailure failure, const RadioConnection& connection,
                            Language language);

// Why the radio cannot be reached, once, as the command line tells it.
std::string failureMessage(RadioFailure failure, const RadioConnection& connection,
                           Language language);

// The radio for scripts: kilohertz, band label (empty outside the bands of the entry) and
// mode, separated by tabs.
std::string readoutLine(const RadioState& state);

} // namespace zuz::radio

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// What a radio tells of itself: the frequency it is tuned to, in hertz, and its mode as
// Hamlib names it ("USB", "CW", "PKTUSB"...).
struct RadioState {
    std::int64_t hertz = 0;
    std::string mode;

    bool operator==(const RadioState&) const = default;
};

// Why the program has no radio to talk to.
enum class RadioFailure {
    UnknownModel, // the control library has no such model
    NoAnswer,     // the port cannot be opened, or the radio stays silent
};

// A transceiver under the program's control. A call may wait for the radio's answer, so
// the windows make none on their own thread.
class Radio {
public:
    virtual ~Radio() = default;

    // The radio's frequency and mode; nullopt when it does not answer.
    virtual std::optional<RadioState> state() = 0;

    // Tunes to `hertz` and, unless empty, sets `mode` (a Hamlib mode name). False when the
    // radio refused or did not answer.
    virtual bool tune(std::int64_t hertz, std::string_view mode = {}) = 0;
};

} // namespace zuz

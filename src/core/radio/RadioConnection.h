#pragma once

#include <string>

namespace zuz {

class Settings;

// How the program reaches the radio: a Hamlib model number (0: no radio), the port (a
// serial device, or host:port for a network model such as 2, the rigctld client) and the
// serial speed (0: the model's own).
struct RadioConnection {
    static constexpr int NoRadio = 0;

    int model = NoRadio;
    std::string port;
    int speed = 0;

    bool configured() const { return model != NoRadio; }

    // Where the radio is, as the operator knows it: the port, or the model number when the
    // model's own port applies.
    std::string where() const;

    // The connection kept in the program's settings.
    static RadioConnection stored(const Settings& settings);
    void store(Settings& settings) const;

    bool operator==(const RadioConnection&) const = default;
};

} // namespace zuz

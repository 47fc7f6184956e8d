#pragma once

#include <cstdint>
#include <string>

namespace zuz::cluster {

// One spot of a DX cluster: who was heard, where, by whom, and the award site its
// comment names. Texts are UTF-8.
struct Spot {
    int hours = 0; // UTC time of the spot
    int minutes = 0;
    std::int64_t hertz = 0;
    std::string band; // label of `Liste_Bandes`; empty outside the bands of the entry
    std::string spotter;
    std::string callsign;
    std::string comment;
    // The award reference the comment names, four-digit number ("FFF-0025"); empty when
    // it names none.
    std::string reference;
    std::string siteName; // from the site list; empty when the list does not hold it
    // The entry's mode the comment or the frequency makes clear; empty when neither does.
    std::string mode;

    bool isAwardSpot() const { return !reference.empty(); }

    // "HH:MM", as the log writes a time.
    std::string utcTime() const;
    // The frequency in kHz with at least one decimal, as clusters write it ("14025.0").
    std::string kilohertz() const;
};

} // namespace zuz::cluster

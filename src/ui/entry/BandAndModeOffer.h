#pragma once

class QString;

namespace zuz {

// What a feature outside the entry (the radio) may do to it: offer a band and a mode, as
// labels of the entry's lists, to the contact being entered. The entry takes an offer only
// for a new contact, and only in a field the operator has not chosen himself since the
// entry was last cleared.
class BandAndModeOffer {
public:
    virtual ~BandAndModeOffer() = default;

    virtual void offerBand(const QString& band) = 0;
    virtual void offerMode(const QString& mode) = 0;

protected:
    BandAndModeOffer() = default;
    BandAndModeOffer(const BandAndModeOffer&) = default;
    BandAndModeOffer& operator=(const BandAndModeOffer&) = default;
};

} // namespace zuz

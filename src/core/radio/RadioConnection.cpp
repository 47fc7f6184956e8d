/*
 * Names the radio connection for the operator and moves it to and from the program's settings,
 * with store writing the same three keys that stored reads.
 */
#include "core/radio/RadioConnection.h"

#include "core/station/Settings.h"

namespace zuz {

std::string RadioConnection::where() const
{
    // With no port set, model 2 is shown as "Hamlib 2".
    return port.empty() ? "Hamlib " + std::to_string(model) : port;
}

RadioConnection RadioConnection::stored(const Settings& settings)
{
    return {settings.number(setting::RadioModel), settings.text(setting::RadioPort),
            settings.number(setting::RadioSpeed)};
}

void RadioConnection::store(Settings& settings) const
{
    settings.setNumber(setting::RadioModel, model);
    settings.setText(setting::RadioPort, port);
    settings.setNumber(setting::RadioSpeed, speed);
}

} // namespace zuz

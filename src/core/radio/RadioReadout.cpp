/*
 * Builds the texts shown about the radio: frequencies in kilohertz with three decimals, the
 * status-bar lines for a radio that answers or fails, and the tab-separated readout for scripts.
 */
#include "core/radio/RadioReadout.h"

#include "core/radio/RadioBands.h"
#include "core/texts/Texts.h"

namespace zuz::radio {

std::string kilohertz(std::int64_t hertz)
{
    // The magnitude is split so that a negative value keeps a single sign in front: -1500 gives
    // "-1.500".
    const std::int64_t magnitude = hertz < 0 ? -hertz : hertz;
    std::string hertzPart = std::to_string(magnitude % 1000);
    // Pads the remainder to three digits: 14074005 leaves 5, which becomes "005", giving
    // "14074.005".
    hertzPart.insert(0, 3 - hertzPart.size(), '0');
    return (hertz < 0 ? "-" : "") + std::to_string(magnitude / 1000) + "." + hertzPart;
}

std::string statusLine(const RadioState& state, Language language)
{
    return std::string(text(TextId::RadioStatus, language)) + kilohertz(state.hertz) + " kHz " +
           state.mode;
}

std::string unreachableLine(RadioFailure failure, const RadioConnection& connection,
                            Language language)
{
    // An unknown model gets the same message as failureMessage, naming the model number, instead
    // of the retrying text.
    if (failure == RadioFailure::UnknownModel)
        return failureMessage(failure, connection, language);
    return std::string(text(TextId::RadioRetrying, language)) + connection.where();
}

std::string failureMessage(RadioFailure failure, const RadioConnection& connection,
                           Language language)
{
    if (failure == RadioFailure::UnknownModel)
        return std::string(text(TextId::RadioUnknownModel, language)) +
               std::to_string(connection.model);
    return std::string(text(TextId::RadioNoAnswer, language)) + connection.where();
}

std::string readoutLine(const RadioState& state)
{
    // Outside every band the label is empty, leaving two tabs in a row, so the line still has
    // three fields.
    return kilohertz(state.hertz) + "\t" + std::string(bandOfFrequency(state.hertz).value_or("")) +
           "\t" + state.mode;
}

} // namespace zuz::radio

#pragma once

#include "core/radio/RadioConnection.h"
#include "core/radio/RadioModel.h"
#include "core/services/Radio.h"

#include <memory>
#include <optional>
#include <vector>

struct s_rig;

namespace zuz {

// A radio reached through Hamlib, open from `open` until destroyed. One thread at a time
// may use it. Hamlib's own messages are silenced: the program tells the operator itself.
class HamlibRadio final : public Radio {
public:
    // An open radio, or none and why.
    struct Opened {
        std::unique_ptr<HamlibRadio> radio;
        RadioFailure failure = RadioFailure::NoAnswer; // read only without a radio
    };

    // Readies Hamlib, once: its list of models, its messages silenced, the numbers' locale
    // it needs. `open` and `models` call it; a thread that opens radios calls it first on
    // the thread that starts it, since it changes the process's locale.
    static void prepare();

    // Opens the radio of `connection`. A silent radio costs at most a few seconds: Hamlib's
    // wait for an answer and its retries are bounded.
    static Opened open(const RadioConnection& connection);

    // Every model Hamlib knows, by maker and name.
    static std::vector<RadioModel> models();

    ~HamlibRadio() override;
    HamlibRadio(const HamlibRadio&) = delete;
    HamlibRadio& operator=(const HamlibRadio&) = delete;

    std::optional<RadioState> state() override;
    bool tune(std::int64_t hertz, std::string_view mode = {}) override;

private:
    explicit HamlibRadio(s_rig* rig)
        : m_rig(rig)
    {
    }

    s_rig* m_rig;
};

} // namespace zuz

#include "platform/radio/HamlibRadio.h"

#include <hamlib/rig.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

namespace zuz {
namespace {

// The longest wait for one answer and the most retries of a command: Hamlib's defaults
// (ten seconds and five retries for rigctld) would hold a poll, and the program's end,
// for a minute when the radio falls silent.
constexpr int LongestWait = 2000; // milliseconds
constexpr int MostRetries = 1;

bool setConf(RIG* rig, const char* name, const std::string& value)
{
    const token_t token = rig_token_lookup(rig, name);
    return token != RIG_CONF_END && rig_set_conf(rig, token, value.c_str()) == RIG_OK;
}

// Lowers a whole-number setting of the rig's port to `most` when the model asks for more.
void bound(RIG* rig, const char* name, int most)
{
    const token_t token = rig_token_lookup(rig, name);
    char value[32] = {};
    if (token == RIG_CONF_END || rig_get_conf2(rig, token, value, sizeof value) != RIG_OK)
        return;
    if (std::atoi(value) > most)
        setConf(rig, name, std::to_string(most));
}

int collectModel(const rig_caps* caps, rig_ptr_t data)
{
    auto* models = static_cast<std::vector<RadioModel>*>(data);
    models->push_back({int(caps->rig_model), caps->mfg_name ? caps->mfg_name : "",
                       caps->model_name ? caps->model_name : ""});
    return 1; // go on
}

} // namespace

void HamlibRadio::prepare()
{
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        rig_set_debug(RIG_DEBUG_NONE);
        rig_load_all_backends();
        // Hamlib switches the numbers' locale to "C" while it opens a radio and then
        // restores it from a name that its own switch has freed, unless that name is the
        // C library's lasting "C". The program formats no number through the C locale.
        std::setlocale(LC_NUMERIC, "C");
    });
}

HamlibRadio::Opened HamlibRadio::open(const RadioConnection& connection)
{
    prepare();
    RIG* rig = connection.configured() ? rig_init(rig_model_t(connection.model)) : nullptr;
    if (!rig)
        return {nullptr, RadioFailure::UnknownModel};
    if (!connection.port.empty())
        setConf(rig, "rig_pathname", connection.port);
    if (connection.speed > 0)
        setConf(rig, "serial_speed", std::to_string(connection.speed));
    bound(rig, "timeout", LongestWait);
    bound(rig, "retry", MostRetries);
    // Each poll wants the radio's present state, not one Hamlib remembers.
    setConf(rig, "cache_timeout", "0");
    if (rig_open(rig) != RIG_OK) {
        rig_cleanup(rig);
        return {nullptr, RadioFailure::NoAnswer};
    }
    return {std::unique_ptr<HamlibRadio>(new HamlibRadio(rig)), RadioFailure::NoAnswer};
}

std::vector<RadioModel> HamlibRadio::models()
{
    prepare();
    std::vector<RadioModel> models;
    rig_list_foreach(collectModel, &models);
    RadioModel::sort(models);
    return models;
}

HamlibRadio::~HamlibRadio()
{
    rig_close(m_rig);
    rig_cleanup(m_rig);
}

std::optional<RadioState> HamlibRadio::state()
{
    freq_t hertz = 0;
    rmode_t mode = RIG_MODE_NONE;
    pbwidth_t width = 0;
    if (rig_get_freq(m_rig, RIG_VFO_CURR, &hertz) != RIG_OK ||
        rig_get_mode(m_rig, RIG_VFO_CURR, &mode, &width) != RIG_OK)
        return std::nullopt;
    return RadioState{std::llround(hertz), rig_strrmode(mode)};
}

bool HamlibRadio::tune(std::int64_t hertz, std::string_view mode)
{
    if (rig_set_freq(m_rig, RIG_VFO_CURR, freq_t(hertz)) != RIG_OK)
        return false;
    if (mode.empty())
        return true;
    const rmode_t wanted = rig_parse_mode(std::string(mode).c_str());
    return wanted != RIG_MODE_NONE &&
           rig_set_mode(m_rig, RIG_VFO_CURR, wanted, RIG_PASSBAND_NOCHANGE) == RIG_OK;
}

} // namespace zuz

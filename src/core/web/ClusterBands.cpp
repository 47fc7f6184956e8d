/*
 * Maps a band list index to the path of its spots page.
 */
#include "core/web/ClusterBands.h"

namespace zuz::cluster {

std::string path(int index)
{
    const bool listed = index >= 0 && index < int(Bands.size());
    const std::string code = listed ? std::string(Bands[std::size_t(index)].code) : std::string();
    // Index 0 gives "/dxc/top_250_HF.html"; index 3 gives "/dxc/top_50_7_MHz.html".
    if (code == "HF" || code == "VHF")
        return "/dxc/top_250_" + code + ".html";
    return "/dxc/top_50_" + code + "_MHz.html";
}

} // namespace zuz::cluster

/*
 * Builds a synthetic site list that is the same on every run and writes it out. The programme
 * table is computed once: each national part gets "FF" appended, the programmes are sorted into
 * reference order, and each is given a size and the index of its first site. site(index) finds the
 * programme holding an index by binary search on those first sites and derives the reference, name
 * and continent from it. The constructor writes the revision and titles lines and then one line
 * per site into a new temporary folder, which the destructor removes; absentReference uses the
 * same table.
 */
#include "support/RealSizeSiteList.h"

#include "core/sites/SiteList.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace zuz::test {
namespace {

constexpr std::string_view RevisionLine = "Rev 001 17/10/22;;;;;;;;;;;;;;;;;;;;;;;;;";
constexpr std::string_view TitlesLine =
    "reference;status;name;program;dxcc;state;county;continent;iota;iaruLocator;latitude;"
    "longitude;IUCNcat;validFrom;validTo;notes;lastMod;changeLog;reviewFlag;specialFlags;"
    "website;country;region;dxccEnum;qsoCount;lastAct";
// Columns 13 to 26 of every site: nothing the program reads.
constexpr std::string_view LineEnd = ";n/a;0000-00-00;0000-00-00;;;;;;;;;;;\r\n";

// National parts of the programmes whose size is fixed.
struct FixedProgramme {
    // The text before "FF" in the programme's prefix.
    std::string_view nationalPart;
    int sites;
};
// These sizes add up to 15,100 sites.
constexpr std::array<FixedProgramme, 8> FixedProgrammes{{{"F", 3000},
                                                         {"G", 600},
                                                         {"I", 2000},
                                                         {"DL", 1200},
                                                         {"EA", 2500},
                                                         {"ON", 800},
                                                         {"OK", 2800},
                                                         {"SP", 2200}}};
// The programme that takes the sites the others leave, to make up the total.
constexpr std::string_view LargestProgramme = "K";
// Other national parts of one and of three characters.
constexpr std::array<std::string_view, 4> OddNationalParts{"K", "W", "9Q2", "V5A"};
// The rest are two characters, spread over the candidates below.
constexpr std::size_t PairedProgrammes =
    RealSizeSiteList::Programmes - FixedProgrammes.size() - OddNationalParts.size();
// The 36 by 25 pairs give 900 candidates; isFixed drops DL, EA, ON, OK and SP, leaving 895.
constexpr std::string_view FirstCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Never "F" last: the national part is the text before the first "FF" of the prefix.
constexpr std::string_view SecondCharacters = "ABCDEGHIJKLMNOPQRSTUVWXYZ";

// Given by position in reference order, so they repeat every ten programmes.
constexpr std::array<std::string_view, 10> Continents{"EU", "EU", "NA", "EU", "OC",
                                                      "EU", "AS", "EU", "SA", "AF"};

// Names in Windows-1252, some with accented letters.
constexpr std::array<std::string_view, 8> Kinds{
    "Parc r\xE9gional de", "R\xE9serve naturelle de", "For\xEAt de", "Nationalpark",
    "Riserva naturale di", "Parque Natural de",       "\xC9tang de", "Marais de"};
constexpr std::array<std::string_view, 13> Places{
    "Pr\xE9s Verts", "Hautes Cr\xEAtes", "Lindenberg",     "Monte Chiaro", "Sierra Alta",
    "Bois Joli",     "Lac Bleu",         "Grand Pr\xE9",   "Roche Noire",  "Saint-Andr\xE9",
    "Heidemoor",     "Gro\xDF Heide",    "Pe\xF1on Blanco"};

// firstSite is the 0-based index of the programme's first site in the whole list, and the
// programme holds indices firstSite to firstSite + sites - 1.
struct Programme {
    std::string prefix;
    int firstSite = 0;
    int sites = 0;
    std::string_view continent;
};

bool isFixed(std::string_view part)
{
    return std::any_of(FixedProgrammes.begin(), FixedProgrammes.end(),
                       [part](const FixedProgramme& p) { return p.nationalPart == part; });
}

// Picks the 183 paired parts evenly across the 895 candidates: i = 1 takes candidates[895 / 183] =
// candidates[4], "0E". The step is at least 4, so no candidate is taken twice.
std::vector<std::string> nationalParts()
{
    std::vector<std::string> candidates;
    for (const char first : FirstCharacters) {
        for (const char second : SecondCharacters) {
            if (std::string pair{first, second}; !isFixed(pair))
                candidates.push_back(pair);
        }
    }
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < PairedProgrammes; ++i)
        parts.push_back(candidates[i * candidates.size() / PairedProgrammes]);
    for (const auto& fixed : FixedProgrammes)
        parts.emplace_back(fixed.nationalPart);
    parts.insert(parts.end(), OddNationalParts.begin(), OddNationalParts.end());
    return parts;
}

// The programme at position 0 always holds a single site. Fixed parts keep their size, and any
// other part gets 1 to 400 sites: position 3 gives 1 + 23757 % 400 = 158.
int sitesOf(std::string_view nationalPart, std::size_t position)
{
    if (position == 0)
        return 1;
    for (const auto& fixed : FixedProgrammes) {
        if (fixed.nationalPart == nationalPart)
            return fixed.sites;
    }
    return 1 + int(position * 7919 % 400);
}

// The programmes in the order of their references, each with its first site.
std::vector<Programme> makeProgrammes()
{
    std::vector<Programme> programmes;
    for (const auto& part : nationalParts())
        programmes.push_back(Programme{part + "FF", 0, 0, {}});
    // The list is in reference order: prefix, "-", number.
    std::sort(programmes.begin(), programmes.end(), [](const Programme& a, const Programme& b) {
        // Appending '-' orders the prefixes the way their references "prefix-0001" sort as text.
        return a.prefix + '-' < b.prefix + '-';
    });
    int total = 0;
    // Points into the vector, which does not grow after this point.
    Programme* largest = nullptr;
    for (std::size_t position = 0; position < programmes.size(); ++position) {
        Programme& p = programmes[position];
        const std::string_view part = std::string_view(p.prefix).substr(0, p.prefix.size() - 2);
        p.continent = Continents[position % Continents.size()];
        if (part == LargestProgramme) {
            largest = &p;
            continue;
        }
        p.sites = sitesOf(part, position);
        total += p.sites;
    }
    // The largest programme takes what makes the total exactly Sites. It must stay within 1000 to
    // 9999 so its numbers keep four digits and it holds thousands of sites.
    largest->sites = RealSizeSiteList::Sites - total;
    if (largest->sites < 1000 || largest->sites > 9999)
        throw std::logic_error("the programme sizes do not make up the list");
    // The running sum keeps firstSite ascending, which the upper_bound in programmeOf relies on.
    int first = 0;
    for (auto& p : programmes) {
        p.firstSite = first;
        first += p.sites;
    }
    return programmes;
}

const std::vector<Programme>& programmes()
{
    // Built on the first call and shared, so the written file, site() and absentReference all
    // agree.
    static const std::vector<Programme> all = makeProgrammes();
    return all;
}

const Programme& programmeOf(int index)
{
    const auto& all = programmes();
    // The first programme starting after index is found, and the one before it holds index. If
    // programmes start at 0, 1 and 159, index 1 lands on the second. index must be 0 to Sites - 1.
    const auto after = std::upper_bound(all.begin(), all.end(), index,
                                        [](int i, const Programme& p) { return i < p.firstSite; });
    return *(after - 1);
}

std::string referenceOf(const std::string& prefix, int number)
{
    // Four digits, so numbers 1 to 9999 give references like "FFF-0042".
    char digits[12];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return prefix + '-' + digits;
}

// Unique: the kind and the place come round together every 104 sites, the number then
// grows.
std::string nameOf(int index)
{
    // Index 105 takes kind 105 % 8 = 1, place 105 / 8 % 13 = 0 and number 1 + 105 / 104 = 2.
    const auto i = std::size_t(index);
    return std::string(Kinds[i % Kinds.size()]) + ' ' +
           std::string(Places[i / Kinds.size() % Places.size()]) + ' ' +
           std::to_string(1 + i / (Kinds.size() * Places.size()));
}

// Fills columns 1 to 12 in title order and lets LineEnd supply the rest. Latitude runs from -70 to
// just under 70 and longitude from -180 to just under 180: index 1 gives -62.08100;-75.27100.
void appendLine(std::string& out, int index)
{
    const auto site = RealSizeSiteList::site(index);
    const std::string_view nationalPart =
        std::string_view(site.prefix).substr(0, site.prefix.size() - 2);
    char coordinates[48];
    std::snprintf(coordinates, sizeof coordinates, "%.5f;%.5f",
                  double(long(index) * 7919 % 140000) / 1000 - 70,
                  double(long(index) * 104729 % 360000) / 1000 - 180);
    out.append(site.reference).append(";active;").append(site.name).append(";");
    out.append(site.prefix).append(";").append(nationalPart).append(";-;-;");
    out.append(site.continent).append(";-;-;").append(coordinates).append(LineEnd);
}

// mkdtemp replaces the XXXXXX in place, so pattern then holds the path of the folder it created.
std::filesystem::path makeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zuz_sites_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder for the site list");
    return pattern;
}

} // namespace

// m_directory is declared before m_path, so the folder exists when SiteList names the file the
// program reads in it.
RealSizeSiteList::RealSizeSiteList()
    : m_directory(makeTemporaryFolder())
    , m_path(SiteList(m_directory).path())
{
    std::string content;
    // About 120 bytes per site keeps the buffer from growing repeatedly.
    content.reserve(std::size_t(Sites) * 120);
    content.append(RevisionLine).append("\r\n").append(TitlesLine).append("\r\n");
    for (int index = 0; index < Sites; ++index)
        appendLine(content, index);
    // Binary mode writes the CR LF and the Windows-1252 bytes unchanged.
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    // A constructor that throws runs no destructor, so the folder is removed here.
    if (!out.flush()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_directory, ignored);
        throw std::runtime_error("cannot write " + m_path.string());
    }
}

RealSizeSiteList::~RealSizeSiteList()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
}

RealSizeSiteList::Site RealSizeSiteList::site(int index)
{
    const Programme& p = programmeOf(index);
    // Numbers restart at 1 in each programme: its first site is number 1.
    return {referenceOf(p.prefix, index - p.firstSite + 1), nameOf(index), p.prefix,
            std::string(p.continent)};
}

std::string RealSizeSiteList::absentReference()
{
    // The last programme in reference order; one past its count is a number it does not hold.
    const Programme& last = programmes().back();
    return referenceOf(last.prefix, last.sites + 1);
}

} // namespace zuz::test

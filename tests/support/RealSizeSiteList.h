#pragma once

#include <filesystem>
#include <string>

namespace zuz::test {

// A made-up site list of the size and shape of the published one, for the tests and
// benchmarks that need a list of real size: 54,753 sites under 195 programme prefixes of
// 3 to 5 characters, every number four digits, in reference order. The file is written as
// the program receives it: Windows-1252 (some names with accented letters), CR LF, ";"
// between 26 columns, the revision line "Rev 001 17/10/22" followed by separators, the
// titles line, then one line per site.
//
// The first programme holds a single site; FFF, GFF, IFF, DLFF, EAFF, ONFF, OKFF and SPFF
// hold several thousand sites each, so that references numbered up to a few thousand in
// those programmes are mostly found.
class RealSizeSiteList {
public:
    static constexpr int Sites = 54'753;
    static constexpr int Programmes = 195;

    // The columns of a site that the program reads.
    struct Site {
        std::string reference; // column 1
        std::string name;      // column 3, Windows-1252
        std::string prefix;    // column 4
        std::string continent; // column 8
    };

    // Writes the list, under the program's site-list name, into a new temporary folder. Throws
    // std::runtime_error when it cannot.
    RealSizeSiteList();
    // Removes the folder and the list.
    ~RealSizeSiteList();

    RealSizeSiteList(const RealSizeSiteList&) = delete;
    RealSizeSiteList& operator=(const RealSizeSiteList&) = delete;

    // The folder that holds the list, as a program directory.
    const std::filesystem::path& directory() const { return m_directory; }
    const std::filesystem::path& path() const { return m_path; }

    // The site on line `index` + 3 of the file (`index` from 0 to Sites - 1).
    static Site site(int index);

    // A reference of the list's form that the list does not hold: a number of the last
    // programme beyond its sites.
    static std::string absentReference();

private:
    std::filesystem::path m_directory;
    std::filesystem::path m_path;
};

} // namespace zuz::test

#pragma once

#include "core/common/FileError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuz {

// The table of all sites, "Liste_Sites.csv" in the program directory: a revision line, a
// titles line, then one ";"-separated line per site (1 reference, 3 site name,
// 4 programme prefix, 8 continent) up to the end or the first line whose column 1 is
// empty. Lines may end in CR LF, LF or CR. Every lookup reads the file afresh, so a newly
// downloaded list counts at once; a missing or unreadable file finds nothing.
class SiteList {
public:
    static constexpr std::string_view FileName = "Liste_Sites.csv";
    // The largest list read or installed: four times the size of the whole list of a real
    // award, so that a wrong file cannot fill the memory.
    static constexpr std::uintmax_t MaxBytes = std::uintmax_t(32) << 20;

    explicit SiteList(const std::filesystem::path& directory);

    const std::filesystem::path& path() const { return m_path; }

    // Column 3 of the first line, from line 2 on, whose column 1 is exactly `reference`.
    std::optional<std::string> Nom_Site_Par_Reference(std::string_view reference) const;

    // Column 3 of the first line, from line 4 on, whose programme prefix has the same
    // national part as `prefix` (the text before "FF": ON for ONFF, empty for FFF).
    std::optional<std::string> Pays_Par_Prefixe(std::string_view prefix) const;

    // Column `number` (1-based) of a line, exactly as written; empty when missing.
    static std::string_view column(std::string_view line, int number);

    // The national part of a programme prefix: its text before the first "FF".
    static std::string_view nationalPart(std::string_view prefix);

    // Calls `visit` for each line from line `first` (1-based) until the list ends or
    // `visit` returns true; or why the file cannot be read.
    FileResult<void> scan(int first, const std::function<bool(std::string_view line)>& visit) const;
    // The same over the list's content already read.
    static void scan(std::string_view content, int first,
                     const std::function<bool(std::string_view line)>& visit);

private:
    std::filesystem::path m_path;
};

} // namespace zuz

/*
 * Finds site data by reading the whole list file, capped at MaxBytes, and walking its lines. The
 * member scan reads the file and hands its text to the static scan, which cuts the lines, skips
 * those before `first` and calls the visitor until it returns true or column 1 comes up empty.
 * Both lookups are such visitors: each compares one column and keeps column 3 of the first line
 * that matches.
 */
#include "core/sites/SiteList.h"

#include "core/common/TextFile.h"

namespace zuz {

SiteList::SiteList(const std::filesystem::path& directory)
    : m_path(directory / FileName)
{
}

// Skips number - 1 separators and then cuts up to the next ";" or the end. For "A;B;C" and number
// 2, start lands on 2 and the result is "B". A number of 0 or 1 gives the first column, and a line
// with too few separators gives an empty view.
std::string_view SiteList::column(std::string_view line, int number)
{
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) {
        const auto separator = line.find(';', start);
        if (separator == std::string_view::npos)
            return {};
        start = separator + 1;
    }
    const auto end = line.find(';', start);
    return line.substr(start, end == std::string_view::npos ? line.size() - start : end - start);
}

std::string_view SiteList::nationalPart(std::string_view prefix)
{
    // With no "FF", find gives npos and substr keeps the whole prefix. "FFF" and "FF" both give an
    // empty national part.
    return prefix.substr(0, prefix.find("FF"));
}

FileResult<void> SiteList::scan(int first,
                                const std::function<bool(std::string_view line)>& visit) const
{
    const auto content = textfile::readAll(m_path, MaxBytes);
    if (!content)
        return content.error();
    // A visitor that stops the scan is no error, so the result only ever reports a failed read.
    scan(*content, first, visit);
    return {};
}

void SiteList::scan(std::string_view text, int first,
                    const std::function<bool(std::string_view line)>& visit)
{
    std::size_t start = 0;
    // number counts every line, including the skipped ones, so `first` is 1-based against the file
    // itself.
    for (int number = 1; start < text.size(); ++number) {
        std::size_t next = 0;
        const std::string_view line =
            text.substr(start, textfile::lineEnd(text, start, next) - start);
        start = next;
        // Lines before `first` are never tested for an empty column 1, so the revision and titles
        // lines cannot end a scan that starts past them.
        if (number < first)
            continue;
        if (column(line, 1).empty() || visit(line))
            break;
    }
}

std::optional<std::string> SiteList::Nom_Site_Par_Reference(std::string_view reference) const
{
    std::optional<std::string> name;
    scan(2, [&](std::string_view line) {
        if (column(line, 1) != reference)
            return false;
        name = column(line, 3);
        return true;
    });
    return name;
}

std::optional<std::string> SiteList::Pays_Par_Prefixe(std::string_view prefix) const
{
    const std::string_view key = nationalPart(prefix);
    std::optional<std::string> text;
    scan(4, [&](std::string_view line) {
        if (nationalPart(column(line, 4)) != key)
            return false;
        text = column(line, 3);
        return true;
    });
    return text;
}

} // namespace zuz

/*
 * Builds the contacted-sites report in two forms from the same site lines: a Windows-1252 text
 * file and a UTF-8 printout. Both forms share the file name and the title derived from the
 * Heading. Both also use the framed layout of title, header and sites. They differ in the header
 * text, in the trailing blank lines and in how the site lines are encoded: the file takes them as
 * given, while the printout converts them from Windows-1252.
 */
#include "core/reports/ContactedSitesReport.h"

#include "core/common/TextFile.h"
#include "core/common/Windows1252.h"
#include "core/texts/FileErrorText.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <cstdio>
#include <iterator>

namespace zuz {
namespace {

std::string twoDigits(int value)
{
    // snprintf pads days and months below 10 to two digits, so day 6 gives "06", and it never
    // writes past the eight bytes.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return digits;
}

// Title, blank, header and blank, then the sites as given.
std::vector<std::string> framed(std::string title, std::string header,
                                std::vector<std::string> sites)
{
    std::vector<std::string> lines;
    // The four frame lines, plus up to two trailing blanks that the callers add, fit without
    // reallocating.
    lines.reserve(sites.size() + 6);
    lines.push_back(std::move(title));
    lines.emplace_back();
    lines.push_back(std::move(header));
    lines.emplace_back();
    lines.insert(lines.end(), std::make_move_iterator(sites.begin()),
                 std::make_move_iterator(sites.end()));
    return lines;
}

} // namespace

std::string ContactedSitesReport::fileName(const Heading& heading)
{
    const DateTime& d = heading.localDate;
    // The name is built from the numeric local date, not from shortDate, so its form stays the
    // same whatever the system's date format.
    return heading.station + "_" + std::string(text(TextId::ReportFileWord, heading.language)) +
           twoDigits(d.day) + "_" + twoDigits(d.month) + "_" + std::to_string(d.year) + ".txt";
}

std::string ContactedSitesReport::title(const Heading& heading)
{
    return std::string(20, ' ') +
           fill(text(TextId::ReportTitle, heading.language), {heading.station, heading.shortDate});
}

std::vector<std::string> ContactedSitesReport::fileLines(const Heading& heading,
                                                         const std::vector<std::string>& siteLines)
{
    auto lines =
        framed(windows1252::fromUtf8(title(heading)),
               windows1252::fromUtf8(text(TextId::ReportHeader, heading.language)), siteLines);
    lines.emplace_back();
    return lines;
}

std::vector<std::string>
ContactedSitesReport::printedLines(const Heading& heading,
                                   const std::vector<std::string>& siteLines)
{
    std::vector<std::string> sites;
    sites.reserve(siteLines.size());
    for (const auto& line : siteLines)
        sites.push_back(windows1252::toUtf8(line));
    auto lines = framed(title(heading), std::string(text(TextId::PrintedHeader, heading.language)),
                        std::move(sites));
    lines.insert(lines.end(), 2, std::string());
    return lines;
}

ContactedSitesReport::Saved
ContactedSitesReport::Enregistrer_Sites_Contactes(const std::filesystem::path& directory,
                                                  const Heading& heading,
                                                  const std::vector<std::string>& siteLines)
{
    const std::filesystem::path path = directory / fileName(heading);
    // The path is returned even when writing fails, so savedMessage can name the file that could
    // not be written.
    return {path, textfile::replaceAtomically(path, fileLines(heading, siteLines))};
}

std::string ContactedSitesReport::savedMessage(Language language, const Saved& saved)
{
    if (!saved.written)
        return fileFailureMessage(TextId::ReportNotWritten, saved.path, saved.written.error(),
                                  language);
    return fill(text(TextId::ReportSaved, language), {saved.path.string()});
}

ReportPrinter::Outcome
ContactedSitesReport::Imprimer_Sites_Contactes(ReportPrinter& printer, const Heading& heading,
                                               const std::vector<std::string>& siteLines)
{
    return printer.print(fileName(heading), printedLines(heading, siteLines), PrintFont);
}

} // namespace zuz

#pragma once

#include "core/common/FileError.h"
#include "core/services/Clock.h"
#include "core/services/ReportPrinter.h"
#include "core/texts/Language.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zuz {

// The contacted-sites list as a text report in the program directory
// (Enregistrer_Sites_Contactes) and as a printout (Imprimer_Sites_Contactes): a title
// naming the station and the date, the column header, then the site lines unchanged.
class ContactedSitesReport {
public:
    // Whose list, in which language, and when: the local date names the file, and the
    // same date in the system's short form (UTF-8) goes into the title.
    struct Heading {
        std::string station; // as stored, "/" written "_"
        Language language = Language::Francais;
        DateTime localDate;
        std::string shortDate;
    };

    // Where the report went; `written` tells why no file could be written.
    struct Saved {
        std::filesystem::path path;
        FileWritten written;
    };

    static inline const ReportPrinter::Font PrintFont{"Courier New", 6, true};

    // "<station>_Sites_ZUZ_Contactes_06_12_2026.txt", the word in the heading's language.
    static std::string fileName(const Heading& heading);

    // Twenty blanks, then the words of the language around the station and the date.
    static std::string title(const Heading& heading);

    // The report file's lines, Windows-1252: title, blank, header, blank, sites, blank.
    static std::vector<std::string> fileLines(const Heading& heading,
                                              const std::vector<std::string>& siteLines);

    // The printed lines, UTF-8: title, blank, header, blank, sites, two blanks.
    static std::vector<std::string> printedLines(const Heading& heading,
                                                 const std::vector<std::string>& siteLines);

    // Writes the report whole through a temporary file renamed over any report of the
    // same name (a same-day save replaces it), so no partial report is ever left.
    static Saved Enregistrer_Sites_Contactes(const std::filesystem::path& directory,
                                             const Heading& heading,
                                             const std::vector<std::string>& siteLines);

    // What the operator is told after a save: the whole path of the report, so it can be
    // found outside the program, or the path that could not be written.
    static std::string savedMessage(Language language, const Saved& saved);

    static ReportPrinter::Outcome
    Imprimer_Sites_Contactes(ReportPrinter& printer, const Heading& heading,
                             const std::vector<std::string>& siteLines);
};

} // namespace zuz

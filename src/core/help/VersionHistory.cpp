/*
 * Supplies the help texts. The window title and the about box are built around a revision string.
 * The version history is assembled from a fixed table in one of three languages. A manual file
 * name is chosen per language. history walks the table in order, maps each entry to the chosen
 * language, and ends each line with CR LF; it skips entries that language lacks.
 */
#include "core/help/VersionHistory.h"

namespace zuz::version {
namespace {

// One entry of the history in the three languages; a language without it holds nullptr.
struct HistoryEntry {
    // A null member marks an entry the language lacks; history skips it rather than adding an
    // empty line.
    const char* francais;
    const char* italien;
    const char* anglais;
};

// Entries are in release order. Those that begin with blanks continue the list of additions of the
// version above them and are indented under its text. Only the French column holds all 16 entries;
// Italian and English each lack one.
constexpr HistoryEntry History[] = {
    {"V1.0.0   31/08/2010 création", "V1.0.0   31/08/2010 creazione",
     "V1.0.0   31/08/2010 creation"},
    {"V1.0.1   08/09/2010 Ajout menu 'Saisie log'",
     "V1.0.1   08/09/2010 Aggiunto il menu 'Inserzione log'",
     "V1.0.1   08/09/2010 Added menu 'entry log '"},
    {"V1.0.2   19/09/2010 Ajout menu 'Mode d'emploi'",
     "V1.0.2   08/09/2010 Aggiunto il menu 'Modo d'uso'",
     "V1.0.2   19/09/2010 Added menu 'Instructions'"},
    {"V1.0.3   22/09/2010 Ajout menu 'Diplome'", "V1.0.3   22/09/2010 Aggiunto il menu 'Diploma'",
     "V1.0.3   22/09/2010 Added menu 'Award'"},
    {"V1.0.4   26/09/2010 Ajout bouton 'Detail de la référence'",
     "V1.0.4   26/09/2010 Aggiunto pulsante 'Particolari della referenza'",
     "V1.0.3   26/09/2010 Added button 'Detail of the reference'"},
    {"V1.0.5   15/10/2010 Ajout menu 'Importation du log au format ADIF'",
     "V1.0.5   15/10/2010 Aggiunto menu 'Importa il log da formato ADIF'",
     "V1.0.5   15/10/2010 Added menu 'Import a log in ADIF'"},
    {"                                 Ajout menu 'Affichage des Préfixes ZUZ contactés'",
     "                                 Aggiunto menu  'Prefissi ZUZ collegati '",
     "                                 Added menu 'Displaying Prefix ZUZ contacted"},
    {"                                 Ajout menu 'Tri du log'",
     "                                 Aggiunto menu  'Ordina il log'",
     "                                 Added menu 'Sort log'"},
    {"                                 Ajout menu 'log en ligne'",
     "                                 Aggiunto menu  'Log in linea'",
     "                                 Added menu 'Log in line'"},
    {"V1.0.6   25/10/2010 Nouvelle police de caracteres", "V1.0.6   25/10/2010  Nuovi fonts.",
     "V1.0.6   25/10/2010 New font"},
    {"V1.0.7   26/10/2010 Ajout menu 'Outil','Mise à jour des sites du log'",
     "V1.0.7   26/10/2010 Aggiunto menu 'Strumenti' e 'Aggiornare i nomi dei siti del log'",
     "V1.0.7   26/10/2010 Added memu 'Tools' and 'Updating the site names of the log'"},
    {"V1.0.8   01/11/2010 Ajout mode RTTY et PSK", "V1.0.8   01/11/2010 Aggiunto modo RTTY e PSK",
     "V1.0.8   01/11/2010 Added mode RTTY and PSK"},
    {"V1.0.9   17/11/2010 Ajout menu 'Séparateurs '/' et ':' automatiques'",
     "V1.0.9   17/11/2010 Aggiunto menu 'Separatori '/' e ':' Automatico'",
     "V1.0.9   17/11/2010 Added memu 'Separators '/' and ':' Automatic'"},
    {"V1.1.0   06/02/2012 Ajout mise à jour automatique ou manuelle de la liste des sites",
     "V1.1.0   06/02/2012 L'aggiunta di aggiornamento automatico o manuale dall'elenco dei siti",
     "V1.1.0   06/02/2012 Adding automatic update or manual from the list of sites"},
    {"V1.1.1   02/02/2015 Sauvegarde adif Utilisant <SIG> et <SIG_INFO>", nullptr, nullptr},
    {"V1.1.2   03/04/2016 Référence à 4 chiffres ex FFF-0025",
     "V1.1.2   03/04/2016 Riferimento a 4 cifre ex FFF-0025",
     "V1.1.2   03/04/2016 4-digit reference ex FFF-0025"},
};

// Returns nullptr for a value outside the three languages, so history then adds no line for that
// entry.
const char* entryIn(const HistoryEntry& entry, Language language)
{
    switch (language) {
    case Language::Francais:
        return entry.francais;
    case Language::Italien:
        return entry.italien;
    case Language::Anglais:
        return entry.anglais;
    }
    return nullptr;
}

} // namespace

std::string windowTitle(std::string_view revision)
{
    // The revision is appended as given; Revision_Programme already begins with its blank.
    return "  QOR_ZUZ    Zorozu Veraz Aduvo    Rév " + std::string(revision);
}

std::string history(Language language)
{
    // French yields 16 lines, and Italian or English 15, because of the entry with null
    // translations.
    std::string text;
    for (const HistoryEntry& entry : History) {
        if (const char* line = entryIn(entry, language))
            text += std::string(line) + "\r\n";
    }
    return text;
}

std::string about(std::string_view revision)
{
    // The two CR LF pairs end the revision line and then add an empty line.
    return "    QOR_ZUZ  Rev " + std::string(revision) + "\r\n\r\n";
}

std::string_view manualFileName(Language language)
{
    // A language outside the three falls back to the French manual.
    switch (language) {
    case Language::Francais:
        return "QOR_ZUZ_Fr.html";
    case Language::Italien:
        return "QOR_ZUZ_It.html";
    case Language::Anglais:
        return "QOR_ZUZ_Gb.html";
    }
    return "QOR_ZUZ_Fr.html";
}

} // namespace zuz::version

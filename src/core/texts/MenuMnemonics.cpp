/*
 * Gives each menu caption its access letter in each language and marks it with "&" for the menus.
 * lettersOf holds the letters per caption, letter picks the column of a language, letterPosition
 * finds where that letter stands in the translated caption, and mark copies the caption with "&"
 * before that position and every "&" of its own doubled. A caption in which its letter does not
 * appear is still escaped and simply gets no access key, and a TextId without letters behaves the
 * same.
 */
#include "core/texts/MenuMnemonics.h"

#include <array>

namespace zuz {
namespace {

// French, Italian and English access letters of one menu caption.
using Letters = std::array<char, 3>;

// The three letters are in the order French, Italian, English, the order that letter() reads; all
// are capitals, since letterPosition compares them against the caption passed through toUpper.
std::optional<Letters> lettersOf(TextId id)
{
    // A caption whose three captions do not share a letter gets a different one per language:
    // Mnu_Quitter uses Q for "Quitter", C for "Chiudi" and X for "Exit", where the X stands inside
    // the word and mark gives "E&xit QOR_ZUZ".
    switch (id) {
    // The menu bar.
    case TextId::Mnu_Fichier:
        return Letters{'F', 'F', 'F'};
    case TextId::Mnu_Option:
        return Letters{'O', 'O', 'O'};
    case TextId::Mnu_Langue:
        return Letters{'L', 'L', 'L'};
    case TextId::Mnu_Station:
        return Letters{'S', 'S', 'S'};
    // No word of "Saisie du log" begins with E, so letterPosition falls back to the first E inside
    // "Saisie" and mark gives "Saisi&e du log".
    case TextId::Mnu_Date_Auto:
        return Letters{'E', 'I', 'E'};
    case TextId::Mnu_Outils:
        return Letters{'U', 'T', 'T'};
    case TextId::Mnu_Affichage:
        return Letters{'A', 'M', 'D'};
    case TextId::Mnu_Cluster:
        return Letters{'C', 'C', 'C'};
    case TextId::Mnu_Diplome_ZUZ:
        return Letters{'D', 'D', 'A'};
    case TextId::Mnu_Reglement:
        return Letters{'R', 'R', 'R'};
    case TextId::Mnu_Aide:
        return Letters{'I', 'A', 'H'};
    // File.
    case TextId::Mnu_Export_ADIF:
        return Letters{'E', 'E', 'E'};
    case TextId::Mnu_Export_ADIF_Standard:
        return Letters{'S', 'S', 'U'};
    case TextId::Mnu_Import_ADIF:
        return Letters{'I', 'I', 'I'};
    case TextId::Mnu_Rev_Site:
        return Letters{'D', 'D', 'D'};
    case TextId::Mnu_Tri_Du_Log:
        return Letters{'T', 'O', 'S'};
    case TextId::Mnu_Quitter:
        return Letters{'Q', 'C', 'X'};
    // Options and its site-list update.
    case TextId::Mnu_MAJ:
        return Letters{'M', 'E', 'U'};
    case TextId::Mnu_MAJ_Auto:
        return Letters{'A', 'A', 'A'};
    case TextId::Mnu_MAJ_Manu:
        return Letters{'M', 'M', 'M'};
    // Options and the question before each save.
    case TextId::Mnu_Confirmer:
        return Letters{'C', 'C', 'C'};
    case TextId::Mnu_Confirmer_Oui:
        return Letters{'O', 'S', 'Y'};
    case TextId::Mnu_Confirmer_Non:
        return Letters{'N', 'N', 'N'};
    // Options and the alert of a site already contacted.
    case TextId::Mnu_Alerte:
        return Letters{'A', 'A', 'A'};
    case TextId::Mnu_Alerte_Fenetre:
        return Letters{'F', 'F', 'W'};
    case TextId::Mnu_Alerte_Bandeau:
        return Letters{'B', 'B', 'B'};
    // Language.
    case TextId::Mnu_Anglais:
        // Italian N stands only inside "Inglese", so mark gives "I&nglese".
        return Letters{'A', 'N', 'E'};
    case TextId::Mnu_Francais:
        return Letters{'F', 'F', 'F'};
    case TextId::Mnu_Italien:
        return Letters{'I', 'I', 'I'};
    // Station.
    case TextId::Mnu_New_Indicatif:
        return Letters{'N', 'N', 'N'};
    // Entry mode.
    case TextId::Mnu_Date_Auto_Oui:
        return Letters{'T', 'T', 'R'};
    case TextId::Mnu_Date_Auto_Non:
        return Letters{'D', 'D', 'D'};
    // Tools and the separators.
    case TextId::Mnu_MAJ_Site:
        return Letters{'N', 'N', 'N'};
    case TextId::Mnu_MAJ_Liste_Sites:
        return Letters{'Z', 'Z', 'Z'};
    case TextId::Mnu_Separateur:
        return Letters{'S', 'S', 'S'};
    case TextId::Mnu_Sep_Oui:
        return Letters{'O', 'S', 'Y'};
    case TextId::Mnu_Sep_Non:
        return Letters{'N', 'N', 'N'};
    // Display.
    case TextId::Mnu_Site_Contacte:
        return Letters{'A', 'A', 'A'};
    case TextId::Mnu_Pref_Contacte:
        return Letters{'P', 'P', 'P'};
    case TextId::Mnu_Spots_Cluster:
        return Letters{'S', 'S', 'C'};
    // Award.
    case TextId::Mnu_Score_ZUZ:
        return Letters{'S', 'P', 'S'};
    case TextId::Mnu_ZUZ_Contacte:
        return Letters{'L', 'E', 'L'};
    case TextId::Mnu_Statistiques:
        return Letters{'V', 'I', 'Y'};
    case TextId::Mnu_Graphiques:
        return Letters{'G', 'G', 'C'};
    // Rules.
    case TextId::Mnu_Regle_FFF:
        return Letters{'F', 'F', 'F'};
    // Help.
    case TextId::Mnu_A_Propos:
        return Letters{'A', 'P', 'A'};
    case TextId::Mnu_Mode_Emploi:
        return Letters{'M', 'M', 'I'};
    case TextId::Mnu_Historique:
        return Letters{'H', 'S', 'H'};
    // Options: the radio's settings.
    case TextId::Mnu_Radio:
        return Letters{'R', 'R', 'R'};
    // Options: the radio's status told to a screen reader.
    case TextId::Mnu_Annonce_Radio:
        // English S finds its word start after an apostrophe: in "Announce the radio's status" the
        // "s" of "radio's" comes first and counts as a word start, so mark gives "Announce the
        // radio'&s status"; French N stands only inside "Annoncer" and gives "A&nnoncer".
        return Letters{'N', 'S', 'S'};
    case TextId::Mnu_Annonce_Radio_Oui:
        return Letters{'O', 'S', 'Y'};
    case TextId::Mnu_Annonce_Radio_Non:
        return Letters{'N', 'N', 'N'};
    // Every id that is not a menu caption, such as button texts or messages, has no access letter.
    default:
        return std::nullopt;
    }
}

// ASCII only: accented letters and signs such as "°" stay as they are and never match a capital
// access letter.
char toUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// A blank or an apostrophe before the letter makes it a word start, so the "t" of "en temps réel"
// and the letter after "l'" both count.
bool beginsWord(std::string_view text, std::size_t i)
{
    return i == 0 || text[i - 1] == ' ' || text[i - 1] == '\'';
}

// Where the access letter stands in `caption`: the first occurrence that begins a word,
// else the first one; npos when the caption lacks it.
std::size_t letterPosition(std::string_view caption, char letter)
{
    // Remembers the earliest match that is not at a word start, the fallback when no match begins
    // a word.
    std::size_t first = std::string_view::npos;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (toUpper(caption[i]) != letter)
            continue;
        // The first match at a word start wins at once, even if an earlier match inside a word was
        // seen: in "Updating the site names" with N, the N of "names" is chosen over the one in
        // "Updating".
        if (beginsWord(caption, i))
            return i;
        if (first == std::string_view::npos)
            first = i;
    }
    return first;
}

} // namespace

// A TextId without letters gives nullopt before the language is looked at.
std::optional<char> MenuMnemonics::letter(TextId id, Language language)
{
    const auto letters = lettersOf(id);
    if (!letters)
        return std::nullopt;
    switch (language) {
    case Language::Francais:
        return (*letters)[0];
    case Language::Italien:
        return (*letters)[1];
    case Language::Anglais:
        return (*letters)[2];
    }
    // Reached only for a Language value outside the three enumerators.
    return std::nullopt;
}

std::string MenuMnemonics::mark(std::string_view caption, TextId id, Language language)
{
    const auto access = letter(id, language);
    // Without a letter, or when the caption lacks it, `at` stays npos, which no index equals, so
    // the loop below only escapes.
    const std::size_t at = access ? letterPosition(caption, *access) : std::string_view::npos;
    std::string marked;
    // Room for the access "&" and one doubled "&"; further doubled signs simply grow the string.
    marked.reserve(caption.size() + 2);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // The access letter is never "&", so at most one "&" is added per character: "Fichier"
        // with F gives "&Fichier", and "A & B" without a letter gives "A && B".
        if (i == at || caption[i] == '&')
            marked += '&';
        marked += caption[i];
    }
    return marked;
}

} // namespace zuz

/*
 * Holds every text the operator sees, in French, Italian and English, keyed by TextId.
 * translations() returns the three versions of an id with an optional design text; text() picks
 * the version of one language and designText() the text the form shows before any language is
 * applied, which is the French version unless a design text is given. Nothing is kept between
 * calls: each lookup runs the switch again and returns a view into a string literal, so the view
 * stays valid for the whole run. Texts holding "%1" to "%9" are patterns for fill(), and many end
 * in ": " or a blank so that a value can be appended.
 */
#include "core/texts/Texts.h"

#include <optional>

namespace zuz {
namespace {

// The versions are in the order French, Italian, English, the order that text() switches on; each
// is a view of a literal, so copying a Translations copies only the views.
struct Translations {
    std::string_view francais;
    std::string_view italien;
    std::string_view anglais;
    // What the window shows before any language is applied, where it is not the French text.
    std::optional<std::string_view> design = std::nullopt;
};

// A design text that no language changes.
constexpr Translations same(std::string_view text)
{
    // Leaves design empty, so designText() of such an id gives the same text as text() in every
    // language.
    return {text, text, text};
}

// Each case builds its Translations from literals; an id with no case falls through to the empty
// Translations at the end, so text() and designText() give an empty view for it instead of
// failing.
Translations translations(TextId id)
{
    switch (id) {
    // The blanks are part of the caption: each column title is padded to a fixed width, e.g.
    // "Indicatif", "Nominativo" and "Call sign" each fill 20 characters with their trailing
    // blanks, so the titles start at the same column in the three languages. The fourth string is
    // the design text.
    case TextId::Label_Liste_WCA:
        // The form's design text has no trailing blanks, unlike the French caption set at a
        // language change.
        return {"     N°   Indicatif           Référence         Date      QTR   Mode  Bande  RstR "
                "RstE                   Nom du Site  ",
                "     N°   Nominativo          Referenza         Data      QTR   Modo  Banda  RstR "
                "RstT                   Nome del Sito   ",
                "     N°   Call sign           Reference         Date      QTR   Mode  Band   RstR "
                "RstS                   Site name    ",
                "     N°   Indicatif           Référence         Date      QTR   Mode  Bande  RstR "
                "RstE                   Nom du Site"};
    case TextId::Liste_WCA_ToolTip:
        return {"Cliquez sur une ligne pour l'editer ou l'annuler",
                "Cliccare su una linea per editarla o annullarla", "Click a QSO to edit or cancel"};
    case TextId::Frame3:
        return {"Saisie ou modification d'un QSO", "Inserire o modificare un QSO",
                "Entering or changing a QSO"};
    // designText(Label2) gives "INDICATIF :" while text(Label2, Francais) gives "INDICATIF : "
    // with a trailing blank; the Italian and English keep that blank too.
    case TextId::Label2:
        // The form's design text differs from the French caption set at a language change.
        return {"INDICATIF : ", "NOMINATIVO : ", "CALL SIGN : ", "INDICATIF :"};
    // No design text, so designText gives the French "Indicatif"; the English version begins in
    // lower case and is returned as written.
    case TextId::Label8:
        return {"Indicatif", "Nominativo", "call sign"};
    // Here the design text is another word: designText gives "Reference" while the French text is
    // "Référence ZUZ".
    case TextId::Label1:
        // The form's design text differs from the French caption set at a language change.
        return {"Référence ZUZ", "Referenza ZUZ", "ZUZ Reference", "Reference"};
    case TextId::Label5:
        return {"Date", "Data", "Date"};
    // designText gives "Heure", the French text "Heure UTC".
    case TextId::Label40:
        // The form's design text differs from the French caption set at a language change.
        return {"Heure UTC", "Ora UTC", "Time UTC", "Heure"};
    case TextId::Label16:
        return {"Mode", "Modo", "Mode"};
    // The design text lacks the "(optionnel)" that all three translated captions carry.
    case TextId::Label4:
        // The form's design text differs from the French caption set at a language change.
        return {"Nom du Site (optionnel)", "Nome del Sito (opzionale)", "Site name (Optional)",
                "Nom du Site"};
    case TextId::Label7:
        return {"Saisie QSO", "Aggiunta QSO", "Entering QSO"};
    case TextId::Label9:
        return {"Mode", "Modo", "Mode"};
    case TextId::Label26:
        return {"Bande", "Banda", "Band"};
    case TextId::Label13:
        return {"En temps réel", "in tempo reale", "Realtime"};
    case TextId::Label11:
        return {"QSL E", "QSL I", "QSL S"};
    case TextId::Label15:
        return {"R  E", "R T", "R S"};
    // One sentence naming two gestures, a click and a double click; no placeholder.
    case TextId::L_Sites:
        return {
            "Un click sur un QSO pour l'afficher ou le supprimer, un double click pour l'éditer",
            "Un clic su un QSO per visualizzare o eliminarlo, doppio clic per modificarlo",
            "A click on a QSO to view or delete it, double click to edit"};
    // Menu captions begin here; MenuMnemonics::mark puts "&" before the access letter it finds in
    // these texts, so "Fichier" and "File" with F become "&Fichier" and "&File".
    case TextId::Mnu_Fichier:
        return {"Fichier", "File", "File"};
    case TextId::Mnu_Quitter:
        return {"Quitter QOR_ZUZ", "Chiudi QOR_ZUZ", "Exit QOR_ZUZ"};
    // The access letter E begins "Exporter", "Esportare" and "Exporting"; the import caption below
    // uses I, which begins its first word in all three.
    case TextId::Mnu_Export_ADIF:
        return {"Exporter le log au format ADIF", "Esportare il log in formato ADIF",
                "Exporting a file in ADIF"};
    case TextId::Mnu_Import_ADIF:
        return {"Importer un log au format ADIF", "Importare il log in formato ADIF",
                "Import a log in ADIF"};
    // The "N°" sign is left alone by toUpper and so can never be an access letter; this caption's
    // letter D begins "Date", "Data" and "Date".
    case TextId::Mnu_Rev_Site:
        return {"Date et N° de la liste des sites", "Data e Numero di elenco dei siti",
                "Date and N° of sites list"};
    // The letters T, O and S begin "Tri", "Ordina" and "Sort".
    case TextId::Mnu_Tri_Du_Log:
        return {"Tri du log", "Ordina log", "Sort log"};
    // The Italian version is in lower case; letterPosition compares through toUpper, so the letter
    // O still matches and the menu shows "&opzioni".
    case TextId::Mnu_Option:
        return {"Options", "opzioni", "Options"};
    // The same three texts as Mnu_MAJ_Liste_Sites; the two ids differ by their access letters, M,
    // E and U here, beginning "Mise", "Elenco" and "Updated", against Z there, beginning "ZUZ".
    case TextId::Mnu_MAJ:
        return {"Mise à jour de la liste ZUZ", "Elenco aggiornato dei ZUZ", "Updated list of ZUZ"};
    // "automatico" and "manuale" are in lower case; their letters A and M match through toUpper as
    // for "opzioni".
    case TextId::Mnu_MAJ_Auto:
        return {"Automatique", "automatico", "automatic"};
    case TextId::Mnu_MAJ_Manu:
        return {"Manuelle", "manuale", "manual"};
    // The language menu captions that follow are display texts only and are not the names
    // languageName() stores, although the French caption "Francais" happens to be spelled the
    // same.
    case TextId::Mnu_Langue:
        return {"Langage", "Lingua", "Language"};
    case TextId::Mnu_Francais:
        return {"Francais", "Francese", "French"};
    case TextId::Mnu_Anglais:
        return {"Anglais", "Inglese", "English"};
    case TextId::Mnu_Italien:
        return {"Italien", "Italiano", "Italian"};
    case TextId::Mnu_Station:
        return {"Station", "Stazione", "Station"};
    // "Nouvel Indicatif", "Nuovo Nominativo" and "New call sign" all begin with their access
    // letter N.
    case TextId::Mnu_New_Indicatif:
        return {"Nouvel Indicatif", "Nuovo Nominativo", "New call sign"};
    case TextId::Mnu_Affichage:
        return {"Affichage", "Mostrare", "Display"};
    case TextId::Mnu_Site_Contacte:
        return {"Alphanumerique des sites contactés", "Alfanumerico del sito contattato",
                "Alphanumeric sites contacted"};
    // The access letter P begins the second word "préfixes" in French, after the capital "Des", so
    // mark gives "Des &préfixes ZUZ contactés".
    case TextId::Mnu_Pref_Contacte:
        return {"Des préfixes ZUZ contactés", "Prefisso ZUZ contattato", "Prefixe ZUZ contacted"};
    case TextId::Mnu_Aide:
        return {"Aide", "Aiuto", "Help"};
    // designText gives "A Propos" with a capital P, while the French menu text is "A propos".
    case TextId::Mnu_A_Propos:
        // The form's design text differs from the French caption set at a language change.
        return {"A propos", "Programma", "About", "A Propos"};
    case TextId::Mnu_Mode_Emploi:
        return {"Mode d'emploi", "Modo d'uso", "Instructions"};
    case TextId::Mnu_Historique:
        return {"Historique", "Storico", "Historical"};
    case TextId::Mnu_Date_Auto:
        return {"Saisie du log", "Inserisci il log", "Entering log"};
    // The letter T begins the second word in French and Italian, as a blank before it counts as a
    // word start: "en &temps réel".
    case TextId::Mnu_Date_Auto_Oui:
        return {"en temps réel", "in tempo reale", "realtime"};
    // designText gives "en différé" with its accent, the French menu text "en differé".
    case TextId::Mnu_Date_Auto_Non:
        // The form's design text differs from the French caption set at a language change.
        return {"en differé", "in differita", "deferred", "en différé"};
    case TextId::Mnu_Outils:
        return {"Outils", "Strumenti", "Tools"};
    // The quoted "/" and ":" follow an apostrophe and so start words, but the access letter S is
    // neither of them, so the first word is marked: "&Séparateurs".
    case TextId::Mnu_Separateur:
        return {"Séparateurs '/' et ':' automatiques", "Separatori '/' e ':' Automatico",
                "Separators '/' and ':' Automatic"};
    // The same "Oui", "Si", "Yes" as Mnu_Confirmer_Oui and Mnu_Annonce_Radio_Oui, each with
    // letters O, S, Y; the "Non" and "No" texts share N.
    case TextId::Mnu_Sep_Oui:
        return {"Oui", "Si", "Yes"};
    case TextId::Mnu_Sep_Non:
        return {"Non", "No", "No"};
    // In English the N of "Updating" comes first but not at a word start, so the N of "names" is
    // marked; designText gives the French with its accent, "Mise à jour des noms de sites des
    // QSO".
    case TextId::Mnu_MAJ_Site:
        // The form's design text differs from the French caption set at a language change.
        return {"Mise a jour des noms de sites des QSO", "Aggiornare i nomi dei siti del log",
                "Updating the site names of the log", "Mise à jour des noms de sites des QSO"};
    case TextId::Mnu_MAJ_Liste_Sites:
        return {"Mise à jour de la liste ZUZ", "Elenco aggiornato dei ZUZ", "Updated list of ZUZ"};
    // designText gives "Diplôme"; the letters D, D and A begin "Diplome", "Diploma" and "Award".
    case TextId::Mnu_Diplome_ZUZ:
        // The form's design text differs from the French caption set at a language change.
        return {"Diplome", "Diploma", "Award", "Diplôme"};
    // designText gives "Règlement"; R begins all three versions.
    case TextId::Mnu_Reglement:
        // The form's design text differs from the French caption set at a language change.
        return {"Reglement", "Regole", "Rules", "Règlement"};
    // Built by hand with three equal texts and no design text, which gives the same result as
    // same("FFF").
    case TextId::Mnu_Regle_FFF:
        return {"FFF", "FFF", "FFF"};
    case TextId::Mnu_Score_ZUZ:
        return {"Score", "punteggio", "Score"};
    case TextId::Mnu_Statistiques:
        return {"Votre log en ligne", "Il tuo log online", "Your log in line"};
    case TextId::Mnu_ZUZ_Contacte:
        return {"Liste des sites contactés", "Elenco dei siti contattati",
                "List of sites contacte"};
    // Button captions follow; MenuMnemonics has no letters for them, so mark would only double any
    // "&" in them.
    case TextId::Annule_Saisie:
        return {"Supprimer un QSO", "Cancellare un QSO", "Delete QSO"};
    case TextId::Valide_A:
        return {"Valider le QSO", "Convalida il QSO", "Validate QSO"};
    case TextId::Efface_A:
        return {"Effacer saisie en cours", "Cancella l' inserzione", "Clear input current"};
    case TextId::Rechercher:
        return {"Rechercher un QSO", "Trova QSO", "Search QSO"};
    // designText gives "Detail de la reference" without accents, while the French text is "Detail
    // de la référence".
    case TextId::Detail_du_Site:
        // The form's design text differs from the French caption set at a language change.
        return {"Detail de la référence", "Particolare della referenza", "Detail of the reference",
                "Detail de la reference"};

    // Texts built with same() follow: one text for every language and no design text, so
    // designText gives that text as well.
    case TextId::Label41:
        return same("RST R");
    case TextId::Label6:
        return same("RST E");
    case TextId::Label3:
        return same("QSL R");
    case TextId::Label12:
        return same("QSL");
    case TextId::Label17:
        return same("-");
    case TextId::Mnu_Cluster:
        return same("Cluster");
    // These tooltips stay French in every language, since same() repeats the one text.
    case TextId::Rechercher_ToolTip:
        return same("Permet une recherche dans la liste des QSO contactés");
    case TextId::Annule_Saisie_ToolTip:
        return same("Annuler la saisie d'un QSO contacté");
    case TextId::Efface_A_ToolTip:
        return same("Efface la saisie en cours");
    case TextId::Valide_A_ToolTip:
        return same("Valide la saisie du QSO en cours");

    // One sentence per language, no placeholder.
    case TextId::FirstInstallation:
        return {"Premiere installation, vous devez entrer votre Indicatif",
                "Prima installazione devi immettere il tuo nominativo",
                "First installation, you must enter your call sign"};
    // RealTimeEntry and DeferredEntry are ids of their own, apart from the menu captions
    // Mnu_Date_Auto_Oui and Mnu_Date_Auto_Non, and carry their own wording and capitals.
    case TextId::RealTimeEntry:
        return {"En temps réel", "in tempo reale", "in realtime"};
    case TextId::DeferredEntry:
        return {"En Differé", "in differisce", "in deferred"};

    // Refusals of the entry fields follow; the limits are words of the texts, not filled in, so
    // CallsignTooLong says 12 whatever station::MaxLength holds.
    case TextId::EmptyCallsign:
        return {"Entrez un indicatif", "Immettere un nominativo", "Enter a call sign"};
    // refusalOf() returns this id for Check::TooLong, the result of check() for a candidate longer
    // than MaxLength.
    case TextId::CallsignTooLong:
        return {"12 caracteres maxi pour l'indicatif", "12 caratteri max per il nominativo",
                "12 characters max for the call sign"};
    case TextId::EmptyPrefix:
        return {"Entrez un préfixe", "Immettere un Prefisso", "Enter a Prefix"};
    case TextId::PrefixTooLong:
        return {"7 caracteres maxi pour le préfixe", "Max 7 caratteri per le Prefisso",
                "7 characters max for the Prefix"};
    case TextId::PrefixTooWide:
        return {"5 caracteres maxi pour le préfixe : la référence doit tenir en 10 caracteres",
                "Max 5 caratteri per le Prefisso: la referenza deve stare in 10 caratteri",
                "5 characters max for the Prefix: the reference must fit in 10 characters"};
    case TextId::EmptyNumber:
        return {"Entrez un numero", "Immettere un rapporto", "Enter a number"};
    case TextId::NumberLength:
        return {"4 caracteres pour le numero", "4 caratteri per il rapporto",
                "4 characters for the number"};
    // The single value %1 comes after "le" and "il" in French and Italian and straight after
    // "contacted" in English.
    case TextId::AlreadyContacted:
        return {"Site deja contacté le %1", "Sito gia' collegato il %1",
                "Site already contacted %1"};
    case TextId::EmptyDate:
        return {"Entrez une date", "Immettere una data", "Enter a date"};
    // The sample format is written in each language's own letters: JJ/MM/AA, GG/MM/AA and DD / MM
    // / AA.
    case TextId::DateFormat:
        return {"Le format de la date doit etre JJ/MM/AA",
                "Il formato della data dev'essere GG/MM/AA",
                "The date format should be DD / MM / AA"};
    case TextId::EmptyTime:
        return {"Entrez une Heure", "Immettere una Ora", "Enter a time"};
    case TextId::TimeFormat:
        return {"Le format de l'heure doit etre HH:MM", "Il formato dell'ora dev'essere HH:MM",
                "The time format should be HH:MM"};
    case TextId::EmptyMode:
        return {"Entrez un Mode", "Immettere un Modo", "Enter a Mode"};
    case TextId::ModeTooLong:
        return {"3 caracteres maxi pour le Mode", "3 caratteri max per il Modo",
                "3 characters max for the Mode"};
    case TextId::EmptyBand:
        return {"Entrez une Bande", "Immettere una Banda", "Enter a Band"};
    case TextId::BandTooLong:
        return {"7 caracteres maxi pour la Bande", "7 caratteri max per il Banda",
                "7 characters max for the Band"};
    case TextId::EmptyReport:
        return {"Entrez un Report", "Immettere un Rapporto", "Enter a Report"};
    case TextId::ReportTooLong:
        return {"3 caracteres maxi pour le Report", "3 caratteri max per il Rapporto",
                "3 characters max for the Report"};
    case TextId::ReportReadability:
        return {"R (de RST)doit etre compris entre 0 et 5", "R (di RST) : solo valori tra 0 e 5)",
                "R (from RST) must be between 0 and 5"};
    case TextId::SiteNameTooLong:
        return {"60 caracteres maxi pour le nom du Site",
                "Max 60caratteri per il nome del Castello", "60 characters max for the Site name"};
    // A same() text: the French words in every language.
    case TextId::DigitsOnly:
        return same("Que des chiffres");

    case TextId::Label7_Modification:
        return {"Modification QSO", "Modifica QSO", "Editing QSO"};
    case TextId::Label7_Deletion:
        return {"Suppression QSO", "Eliminazione QSO", "Delete QSO"};
    // A question with no value; the caller gives the answer its meaning.
    case TextId::SaveConfirmation:
        return {"Voulez vous enregistrer ces données ?", "Vuoi registrare questi dati?",
                "Would you save this data?"};
    case TextId::ClickALineToEdit:
        return {"Cliquez sur une ligne pour l'editer", "Cliccare su una linea per editarla",
                "Click on a line for editing"};
    case TextId::ClickALineToDelete:
        return {"Cliquez sur une ligne pour l'annuler", "Cliccare su una linea per annullarla",
                "Click on a line to delete"};
    case TextId::DeleteConfirmation:
        return {"Voulez vous Supprimer ce QSO ?", "Volete eliminare queso QSO ?",
                "Would you delete this QSO?"};

    // A same() text: French in every language.
    case TextId::NoInternetAccess:
        return same("Attention pas d'acces à Internet");
    // %1 comes after three blanks in each language; fill inserts the value as it is, so those
    // blanks stay in front of it.
    case TextId::ListIsLastRevision:
        return {"La liste est à la derniere révision   (%1)",
                "La lista è l'ultima revisione   (%1)", "The list is the last revision   (%1)"};
    // The French puts a blank before %1 and the Italian and English do not; fill adds nothing, so
    // the value lands exactly where each pattern places it.
    case TextId::ListUpdated:
        return {"La liste des sites à été mise à jour %1", "L'elenco dei siti è stato aggiornato%1",
                "The list of sites has been updated%1"};
    case TextId::DownloadingSiteList:
        // %1 is the one value, a count of bytes as the words say, at the end in all three.
        return {"Téléchargement de la liste des sites, octets reçus : %1",
                "Scaricamento dell'elenco dei siti, byte ricevuti: %1",
                "Downloading the list of sites, bytes received: %1"};
    // Ends with ": " so that a path can follow directly, as fileFailureMessage appends the file to
    // its headline.
    case TextId::SiteListMissing:
        return {"La liste des sites est absente : ", "L'elenco dei siti manca: ",
                "The list of sites is missing: "};
    case TextId::Cluster_Afficher:
        return {"Afficher", "Mostrare", "Display"};
    case TextId::Sites_ZUZ_Title:
        return {"Votre log en ligne", "Il tuo log on line", "Your log in line"};
    // same() titles and labels of the cluster and rules windows, one text for every language.
    case TextId::Cluster_Title:
        return same("Cluster");
    case TextId::Cluster_Label2:
        return same("Cluster (DxCluster)");
    case TextId::Cluster_Label3:
        return same("QRG");
    case TextId::Cluster_Label1:
        return same("Cluster remis a jour toutes les minutes");
    case TextId::Reglement_FFF_Title:
        return same("Règlement du diplôme FFF");
    // One text names three possible reasons at once; there is no placeholder, so no value is
    // passed.
    case TextId::PageUnavailable:
        return {"Cette page ne peut pas être affichée : pas d'accès à Internet, serveur "
                "injoignable, ou adresse du service non réglée.",
                "Impossibile mostrare questa pagina: nessun accesso a Internet, server non "
                "raggiungibile, o indirizzo del servizio non impostato.",
                "This page cannot be shown: no Internet access, the server cannot be reached, "
                "or the address of the service is not set."};
    // Ends with ": " for the path of the manual that was looked for.
    case TextId::ManualMissing:
        return {"Le mode d'emploi est introuvable : ", "Manuale d'uso non trovato: ",
                "The user manual cannot be found: "};
    // A headline ending in ": ": with fileFailureMessage it is followed by the file and, on its
    // own line, the cause.
    case TextId::SiteListNotWritten:
        return {"La liste des sites n'a pas pu être enregistrée ; l'ancienne reste : ",
                "Impossibile registrare l'elenco dei siti; resta il precedente: ",
                "The list of sites could not be written; the old one stays: "};

    case TextId::Quitter:
        return {"Quitter", "Chiudi", "Exit"};
    case TextId::QslCaption:
        return same("QSL");
    // The label text of Aff_Contacte_Label3 below is the same sentence with a trailing blank in
    // French.
    case TextId::Aff_Contacte_Title:
        return {"Liste alphanumerique des sites ZUZ contactés",
                "Siti collegati in ordine alfanumerico",
                "Alphanumeric list of sites ZUZ contacted"};
    case TextId::Aff_Contacte_Label3:
        return {"Liste alphanumerique des sites ZUZ contactés ",
                "Siti collegati in ordine alfanumerico",
                "Alphanumeric list of sites ZUZ contacted"};
    // Column titles padded with blanks to fixed widths, like Label_Liste_WCA, so the columns start
    // at the same place in each language.
    case TextId::Aff_Contacte_Label2:
        return {"       Reference     Indicatif       Date     QTR   Mode  Bande  RstR RstE        "
                "    Nom du Site  ",
                "       Reference     Nominativo      Data     QTR   Modo  Banda  RstR RstE        "
                "    Nome del Sito  ",
                "       Reference     Call sign       Date     QTR   Mode  Band   RstR RstE        "
                "    Site name "};
    case TextId::Aff_Contacte_Label1:
        return {"R  E", "R  T", "R  S"};
    case TextId::Imprimer:
        return {"Imprimer", "Stampa", "Print"};
    case TextId::Enregistrer:
        return {"Enregistrer", "Registra", "Save"};
    // A same() pattern with a leading blank: fill(text(ContactedSitesCount, Anglais), {"42"})
    // gives " 42 sites contactés" in every language.
    case TextId::ContactedSitesCount:
        return same(" %1 sites contactés");
    // A piece of a file name: words joined by "_" with no blank, ending in "_" so the next piece
    // follows directly.
    case TextId::ReportFileWord:
        return {"Sites_ZUZ_Contactes_", "Sito_ZUZ_Collegati_", "Sites_ZUZ_Contacted_"};
    // %1 follows "par", "da" and "by", %2 follows "au", "al" and "at"; fill places values by
    // number, so a language could reorder them without a change in the caller.
    case TextId::ReportTitle:
        return {" Sites ZUZ contactés par %1 au %2 par ordre alphanumerique",
                "Sito ZUZ collegati da %1 al %2 in ordine alfanumerico",
                " Sites ZUZ contacted by %1 at %2 by alphanumeric order"};
    // ReportHeader and PrintedHeader share the French text; the Italian versions differ in spacing
    // and the English in the last column title, so they are separate ids.
    case TextId::ReportHeader:
        return {"        Référence     Indicatif       Date     QTR   Mode  Bande   RstR RstE      "
                "  Nom du Site                                          QSLR QSLE",
                "        Reference    Indicativo       Date     QTR   Mode  Banda   RstR RstE      "
                "  Nome del Sito                                        QSLR QSLE",
                "        Reference     Call sign       Date     QTR   Mode  Band    RstR RstE      "
                " Site name                                             QSLR QSLE"};
    case TextId::PrintedHeader:
        return {"        Référence     Indicatif       Date     QTR   Mode  Bande   RstR RstE      "
                "  Nom du Site                                          QSLR QSLE",
                "        Reference     Indicativo      Date     QTR   Mode  Banda   RstR RstE      "
                "  Nome del Sito                                       QSLR QSLE",
                "        Reference     Indicatif       Date     QTR   Mode  Band    RstR RstE      "
                " Site name                                             QSLR QSLS"};
    // Same French text as AdifExported; the Italian of the two differs.
    case TextId::ReportSaved:
        return {"Le fichier a été enregistré sous le nom : %1",
                "Il Log è stato registrato con nome : %1",
                "The file was saved under the name : %1"};
    // Ends with ": " for the path that was not written.
    case TextId::ReportNotWritten:
        return {"La liste n'a pas pu être enregistrée ; aucun fichier n'a été écrit : ",
                "Impossibile registrare l'elenco; nessun file è stato scritto: ",
                "The list could not be saved; no file was written: "};
    // A complete sentence; nothing is appended.
    case TextId::NoPrinter:
        return {"Aucune imprimante n'est disponible ; rien n'a été imprimé",
                "Nessuna stampante disponibile; niente è stato stampato",
                "No printer is available; nothing was printed"};
    case TextId::Score_ZUZ_Title:
        return same("Scores");
    case TextId::Score_ZUZ_Label4:
        return {"Préfixe ZUZ :", "Prefisso ZUZ :", "Prefix ZUZ :"};
    case TextId::Afficher:
        return {"Afficher", "Mostra", "View"};
    case TextId::Score_ZUZ_Label2:
        return {"Sites ZUZ contactés", "Siti ZUZ contattati", "ZUZ Sites contacted"};
    case TextId::Score_ZUZ_Label3:
        return {"Sites ZUZ confirmés", "Siti ZUZ confermati", "ZUZ Sites confirmed"};
    // The place of %1 differs by language: fill(text(ScoreContacted, Anglais), {"7"}) gives "7
    // sites contacted " while the French gives "Site 7 contactés ", both with a trailing blank.
    case TextId::ScoreContacted:
        return {"Site %1 contactés ", "Siti %1 contattati ", "%1 sites contacted "};
    case TextId::ScoreConfirmed:
        return {"Site %1 confirmés ", "Siti %1 confermati ", "%1 sites confirmed "};
    case TextId::Liste_Prefixes_Title:
        return {"Liste des préfixes ZUZ contactés", "Liste des préfixes ZUZ contactés",
                "list of prefix ZUZ contacted"};
    case TextId::Liste_Prefixes_Label3:
        return {"    Préfixes        Pays", "    Prefisso        Pays",
                "    Prefix          Country"};
    case TextId::Recherche_Indicatif_Title:
        return {"Rechercher un QSO", "Ricercare un QSO", "Search QSO"};
    case TextId::Recherche_Indicatif_Label3:
        return {"Rechercher un QSO par ...", "Ricerca QSO per ...", "Search QSO by ..."};
    case TextId::Recherche_Indicatif_Label13:
        // The same column titles and padding as Label_Liste_WCA, without its trailing blanks.
        return {"     N°   Indicatif           Référence         Date      QTR   Mode  Bande  RstR "
                "RstE                   Nom du Site",
                "     N°   Nominativo          Referenza         Data      QTR   Modo  Banda  RstR "
                "RstT                   Nome del Sito",
                "     N°   Call sign           Reference         Date      QTR   Mode  Band   RstR "
                "RstS                   Site name"};
    case TextId::Option1_Callsign:
        return {"Station", "Nominativo", "call sign"};
    case TextId::Option1_Reference:
        return {"Reference", "Data", "Reference"};
    case TextId::Option1_Band:
        return {"Bande", "Banda", "Band"};
    case TextId::Recherche_Indicatif_Label1:
        return {"R  E", "R  E", "R   S"};
    case TextId::QSO_Effectues_ToolTip:
        return same("Double clique sur le QSO pour retour au log");
    // The sample reference "ONF-124" is part of the words in all three versions.
    case TextId::SearchReferenceTooLong:
        return {"10 caracteres maxi pour la reference  ex: ONF-124",
                "Max 10 caratteri per la referenze ex: ONF-124",
                "10 characters max for the reference ex: ONF-124"};
    case TextId::SearchEmptyReference:
        return {"Entrez une Reference", "Immettere un Referenze", "Enter a Reference"};
    case TextId::NoQsoFound:
        return same("Pas de QSO trouvé");
    case TextId::Detail_Site_Title:
        return {"Detail de la référence", "Particolari della referenza", "Detail of the reference"};
    case TextId::Detail_Site_Label2:
        return {"Préfixe", "Prefisso", "Prefix"};
    case TextId::Detail_Site_Label3:
        return {"Continent", "Continente", "Continent"};
    case TextId::Detail_Site_Label4:
        return {"Pays", "Paese", "Country"};
    case TextId::Detail_Site_Label5:
        return {"Référence", "Referenza", "Reference"};
    case TextId::Detail_Site_Label6:
        return {"Nom du site", "Nome del Sito", "Site name"};
    case TextId::ClickALine:
        return {"Cliquez sur une ligne", "Cliccare su una linea", "Click on a line"};
    case TextId::NoDataAvailable:
        return {"Pas de données disponibles", "Nessun dato disponibile", "No data available"};
    // Summaries of the command-line commands follow; option names such as "--save" and "--call"
    // stay the same in all three languages, only the words around them are translated.
    case TextId::CliContactedSitesSummary:
        return {"liste les sites contactés et leur nombre ; --save écrit aussi la liste dans "
                "le dossier",
                "elenca i siti collegati e il loro numero; --save scrive anche l'elenco nella "
                "cartella",
                "lists the contacted sites and their count; --save also writes the list into the "
                "folder"};
    case TextId::CliScoreSummary:
        return {"compte les sites contactés et confirmés d'un préfixe",
                "conta i siti collegati e confermati di un prefisso",
                "counts the contacted and the confirmed sites of a prefix"};
    case TextId::CliPrefixesSummary:
        return {"liste les préfixes contactés avec le texte de la liste des sites",
                "elenca i prefissi collegati con il testo dell'elenco dei siti",
                "lists the prefixes contacted with their site-list text"};
    case TextId::CliSearchSummary:
        return {"cherche les QSO par indicatif (ou une partie), référence ou bande",
                "cerca i QSO per nominativo (o una sua parte), referenza o banda",
                "finds contacts by call sign (or part of one), reference or band"};
    // A same() text: an option name no language changes.
    case TextId::CliSaveOperand:
        return same("[--save]");
    case TextId::CliPrefixOperand:
        return {"PREFIXE", "PREFISSO", "PREFIX"};
    case TextId::CliSearchOperand:
        // Option names stay, value names are translated: INDICATIF, NOMINATIVO, CALLSIGN.
        return {"--call INDICATIF | --ref REFERENCE | --band BANDE",
                "--call NOMINATIVO | --ref REFERENZA | --band BANDA",
                "--call CALLSIGN | --ref REFERENCE | --band BAND"};

    case TextId::Station_Title:
        return {"Selection Indicaif", "Selezione Nominativo", "call sign Station"};
    case TextId::Station_Label2:
        return {"Indicatif de la Station", "Nominativo della Stazione", "call sign Station"};
    case TextId::Station_Label3:
        return {"Indicatif/call sign", "Nominativo", "call sign"};
    case TextId::Station_Validation:
        return {"Validez", "Convalida", "Confirm"};
    // Both notes on the "/" to "_" rule, one French and one English, are same() texts shown
    // unchanged in every language; the rule they state is the one filterKey applies to typed keys
    // and displayForm undoes.
    case TextId::Station_Label5:
        return same("!!! Pour la saisie du call la \"/\" est remplacée par le \"_\" ");
    case TextId::Station_Label1:
        return same("!!! To enter the call sign, '/' is replaced by '_'");
    // refusalOf() returns this id for Check::Empty.
    case TextId::StationNoCallsign:
        return {"Vous devez entrer un indicatif", "Devi immettere un nominativo",
                "You must enter your call sign"};
    // refusalOf() returns this id for Check::InvalidCharacter, which check() gives for any
    // character outside A-Z, 0-9 and "_".
    case TextId::StationInvalidCharacter:
        return {"L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' ",
                "Il nominativo ammette solo lettere, cifre, ed il signo '_'",
                "The call sign should contain only numbers or letters and the sign '_'"};

    // %1 is the only value and comes after "station", "stazione" and "station" in each language.
    case TextId::AdifTitle:
        return {"Exportation du log de la station %1 au format ADIF",
                "Esportare il Log della stazione %1 in formato ADIF",
                "Exporting the log of the station %1 in ADIF format"};
    case TextId::AdifExported:
        return {"Le fichier a été enregistré sous le nom : %1",
                "Il file è stato salvato con il nome : %1",
                "The file was saved under the name : %1"};
    case TextId::AdifNotWritten:
        return {"Le fichier ADIF n'a pas pu être écrit ; rien n'a été enregistré : ",
                "Impossibile scrivere il file ADIF; niente è stato salvato: ",
                "The ADIF file could not be written; nothing was saved: "};
    // The line breaks are "\r\n" inside the literal, and the blanks after each break indent the
    // next line; the sample reference is different in each language.
    case TextId::AdifImportWarning:
        return {"ATTENTION la référence ZUZ doit se trouver dans le champ <SIG>\r\n"
                "        Le nom de la référence ZUZ doit se trouver dans le champ <SIG_INFO>\r\n"
                "        Le format de la référence ZUZ doit etre : 'FFF-012'\r\n"
                "                        Continuer ?",
                "ATTENZIONE la referenza ZUZ deve trovarsi nel campo <SIG>\r\n"
                "     Il nome del referenza ZUZ deve trovarsi nel campo <SIG_INFO>\r\n"
                "        Il formato della referenza ZUZ deve essere : 'IFF-012'\r\n"
                "                        Continuare ?",
                "CAUTION reference ZUZ must be in the field <SIG>\r\n"
                "        Reference name must be in the field <SIG_INFO>\r\n"
                "        The format of the ZUZ reference must be : 'GFF-012'\r\n"
                "                        Continue ?"};
    case TextId::AdifNoFileChosen:
        return same("selectionnez un fichier ou quitter");
    case TextId::AdifUnreadable:
        return {"Le fichier ADIF ne peut pas être lu ; rien n'a été importé : ",
                "Impossibile leggere il file ADIF; niente è stato importato: ",
                "The ADIF file cannot be read; nothing was imported: "};
    // Ends with ": " so that the path of the file follows.
    case TextId::AdifNoRecord:
        return {"Aucun QSO dans ce fichier ADIF ; rien n'a été importé : ",
                "Nessun QSO in questo file ADIF; niente è stato importato: ",
                "No QSO in this ADIF file; nothing was imported: "};
    // Notes on defaults that stay French in every language; they can serve as the %1 of the two
    // texts below.
    case TextId::AdifDateMissing:
        return same("Date absente, remplacée par 01/01/2000");
    case TextId::AdifTimeMissing:
        return same("Heure absente, remplacée par 00:00");
    case TextId::AdifCallsignMissing:
        return same("Indicatif absent, remplacé par FXXXX");
    case TextId::AdifBandMissing:
        return same("Bande absente, remplacée par 1.8 Mhz");
    // The default that an import put into some contacts (%1), then how many (%2).
    case TextId::AdifDefaultOneContact:
        return {"%1 (1 QSO concerné)", "%1 (1 QSO interessato)", "%1 (1 QSO concerned)"};
    // For example fill(text(AdifDefaultContacts, Anglais), {text(AdifTimeMissing, Anglais), "3"})
    // gives "Heure absente, remplacée par 00:00 (3 QSOs concerned)", the note staying French; the
    // one-contact form has no %2.
    case TextId::AdifDefaultContacts:
        return {"%1 (%2 QSO concernés)", "%1 (%2 QSO interessati)", "%1 (%2 QSOs concerned)"};
    // %1 is a count placed before "QSO" in all three versions.
    case TextId::AdifRefused:
        return {"%1 QSO non importé(s), référence(s) invalide(s)",
                "%1 QSO non importato(i), referenza(e) non valida(e)",
                "%1 QSO Not imported, reference(s) invalid(s)"};
    // Ends with the single ellipsis character, not three dots.
    case TextId::AdifImporting:
        return {"Importation du fichier ADIF…", "Importazione del file ADIF…",
                "Importing the ADIF file…"};
    case TextId::AdifImportCancelled:
        return {"Importation annulée ; le log reste tel qu'il était",
                "Importazione annullata; il log resta com'era",
                "Import cancelled; the log stays as it was"};
    case TextId::ProgressCancel:
        return {"Annuler", "Annulla", "Cancel"};
    // A headline ending in ": " for the path of the missing log.
    case TextId::LogMissing:
        return {"Le log de cette station n'existe pas : ", "Il log di questa stazione non esiste: ",
                "The log of this station does not exist: "};
    case TextId::RefreshSiteListUnreadable:
        return {"La liste des sites ne peut pas être lue ; téléchargez-la d'abord : ",
                "Impossibile leggere l'elenco dei siti; scaricarlo prima: ",
                "The site list cannot be read; download it first: "};
    case TextId::SiteNamesRefreshed:
        return same("Mise à jour du nom des sites términée");
    // One text of several lines joined by "\n"; option and program names stay, value names are
    // translated, and it ends with the heading of the command list without a final line break.
    case TextId::CliUsage:
        return {"Usage : qor_zuz_cli [--dir DOSSIER] [--station INDICATIF] COMMANDE [FICHIER]\n"
                "\n"
                "  --dir DOSSIER         le dossier du programme (logs, liste des sites, exports)\n"
                "  --station INDICATIF   la station dont le log est traité (par défaut : la "
                "station enregistrée)\n"
                "  --help                cette aide\n"
                "  --version             la version du programme\n"
                "\n"
                "Commandes :",
                "Uso: qor_zuz_cli [--dir CARTELLA] [--station NOMINATIVO] COMANDO [FILE]\n"
                "\n"
                "  --dir CARTELLA         la cartella del programma (log, elenco dei siti, "
                "esportazioni)\n"
                "  --station NOMINATIVO   la stazione di cui si tratta il log (predefinita: la "
                "stazione registrata)\n"
                "  --help                 questo aiuto\n"
                "  --version              la versione del programma\n"
                "\n"
                "Comandi:",
                "Usage: qor_zuz_cli [--dir FOLDER] [--station CALLSIGN] COMMAND [FILE]\n"
                "\n"
                "  --dir FOLDER         the program folder (logs, site list, exports)\n"
                "  --station CALLSIGN   the station whose log is worked on (default: the stored "
                "station)\n"
                "  --help               this help\n"
                "  --version            the program's version\n"
                "\n"
                "Commands:"};
    // The file-name pattern is spelled in each language's letters, e.g.
    // CALLSIGN_ZUZ_dd_mm_yyyy.adi in English.
    case TextId::CliExportSummary:
        return {"écrit le log au format ADIF (INDICATIF_ZUZ_jj_mm_aaaa.adi) dans le dossier",
                "scrive il log in formato ADIF (NOMINATIVO_ZUZ_gg_mm_aaaa.adi) nella cartella",
                "writes the log as ADIF (CALLSIGN_ZUZ_dd_mm_yyyy.adi) into the folder"};
    case TextId::CliImportSummary:
        return {"ajoute au log les QSO d'un fichier ADIF, puis trie le log",
                "aggiunge al log i QSO di un file ADIF, poi ordina il log",
                "adds the contacts of an ADIF file to the log, then sorts the log"};
    case TextId::CliSortSummary:
        return {"trie le log par date et heure", "ordina il log per data e ora",
                "sorts the log by date and time"};
    case TextId::CliRefreshSummary:
        return {"remplit les noms de sites vides depuis la liste des sites",
                "completa i nomi dei siti vuoti dall'elenco dei siti",
                "fills the empty site names from the site list"};
    case TextId::CliUpdateSitesSummary:
        return {"télécharge la liste des sites et dit si sa révision a changé",
                "scarica l'elenco dei siti e dice se la sua revisione è cambiata",
                "downloads the site list and tells whether its revision changed"};
    // The Italian and English are both "FILE".
    case TextId::CliFileOperand:
        return {"FICHIER", "FILE", "FILE"};
    // Ends with ": " so that the argument in question follows.
    case TextId::CliUnknownCommand:
        return {"Commande inconnue (voir --help) : ", "Comando sconosciuto (vedere --help): ",
                "Unknown command (see --help): "};
    case TextId::CliMissingValue:
        return {"Il manque une valeur après : ", "Manca un valore dopo: ",
                "A value is missing after: "};
    case TextId::CliUnexpectedArgument:
        return {"Argument en trop (voir --help) : ", "Argomento di troppo (vedere --help): ",
                "Unexpected argument (see --help): "};
    case TextId::CliNoStation:
        return {"Aucune station enregistrée : indiquez --station INDICATIF",
                "Nessuna stazione registrata: indicare --station NOMINATIVO",
                "No station is stored: give --station CALLSIGN"};

    // Log headlines ending in ": "; with fileFailureMessage such a headline, the log's path and
    // the cause line form one message.
    case TextId::LogUnreadable:
        return {"Le log ne peut pas être lu : ", "Impossibile leggere il log: ",
                "The log cannot be read: "};
    case TextId::LogUnwritable:
        return {"Le log n'a pas pu être enregistré ; il reste tel qu'il était : ",
                "Impossibile registrare il log; resta com'era: ",
                "The log could not be written; it stays as it was: "};
    case TextId::LogBusy:
        return {"Le log est utilisé par un autre programme ; rien n'a été changé : ",
                "Il log è usato da un altro programma; non è stato cambiato niente: ",
                "The log is in use by another program; nothing was changed: "};
    case TextId::LogLineGone:
        return {"Ce QSO n'est plus dans le log, un autre programme l'a changé ; rien n'a été "
                "enregistré : ",
                "Questo QSO non è più nel log, un altro programma l'ha cambiato; non è stato "
                "registrato niente: ",
                "This QSO is no longer in the log, another program changed it; nothing was "
                "written: "};
    case TextId::LogNotCreated:
        return {"Le log de cet indicatif n'a pas pu être créé : ",
                "Impossibile creare il log di questo nominativo: ",
                "The log of this call sign could not be created: "};
    // The three patterns fileErrorText chooses among: %1 is the cause, %2 the system's words and
    // %3 a path other than the named file.
    case TextId::FileErrorCause:
        return {"Cause : %1", "Causa: %1", "Cause: %1"};
    case TextId::FileErrorCauseDetails:
        return {"Cause : %1 (%2)", "Causa: %1 (%2)", "Cause: %1 (%2)"};
    case TextId::FileErrorCauseElsewhere:
        // fill("Cause: %1 (%3: %2)", {"disk full", "W", "P"}) gives "Cause: disk full (P: W)": the
        // path is the third value yet stands first in the brackets.
        return {"Cause : %1 (%3 : %2)", "Causa: %1 (%3: %2)", "Cause: %1 (%3: %2)"};
    // Cause texts that causeText() maps each FileError cause to; they are in lower case since they
    // follow "Cause : ". None of these four has a placeholder, so the system message passed as %1
    // is dropped from them.
    case TextId::FileNotFound:
        return {"fichier ou dossier introuvable", "file o cartella non trovati",
                "file or folder not found"};
    case TextId::FileUnreadable:
        return {"lecture impossible", "lettura impossibile", "cannot be read"};
    case TextId::FileUnwritable:
        return {"écriture impossible", "scrittura impossibile", "cannot be written"};
    case TextId::FileDiskFull:
        return {"disque plein", "disco pieno", "disk full"};
    case TextId::Mnu_Graphiques:
        return {"Graphiques de progression", "Grafici dei progressi", "Progress charts"};
    case TextId::ChartsTitle:
        // Ends with a blank so that a name can follow directly.
        return {"Progression ZUZ de ", "Progressi ZUZ di ", "ZUZ progress of "};
    case TextId::ChartsPrefixes:
        return {"Sites par préfixe", "Siti per prefisso", "Sites per prefix"};
    case TextId::ChartsContacted:
        return {"Contactés", "Contattati", "Contacted"};
    case TextId::ChartsConfirmed:
        return {"Confirmés", "Confermati", "Confirmed"};
    case TextId::ChartsNewSites:
        return {"Total des sites contactés, mois par mois",
                "Totale dei siti collegati, mese per mese",
                "Running total of sites contacted, by month"};
    case TextId::ChartsSitesSoFar:
        return {"Sites contactés", "Siti contattati", "Sites contacted"};
    case TextId::ChartsBands:
        return {"QSO par bande", "QSO per banda", "QSOs per band"};
    case TextId::ChartsModes:
        return {"QSO par mode", "QSO per modo", "QSOs per mode"};
    case TextId::ChartsContacts:
        return {"QSO", "QSO", "QSOs"};
    case TextId::ChartsSave:
        return {"Enregistrer l'image", "Salva l'immagine", "Save the picture"};
    case TextId::ChartsSaved:
        return {"Image enregistrée : ", "Immagine salvata: ", "Picture saved: "};
    // The access letters S, S, U: English uses the U of "upload", which follows a blank inside the
    // brackets and so begins a word.
    case TextId::Mnu_Export_ADIF_Standard:
        return {"Export ADIF standard (envoi du log)", "Esporta ADIF standard (invio del log)",
                "Standard ADIF export (log upload)"};
    // %1 is the file, %2 a count, in the same order in all three.
    case TextId::StandardAdifExported:
        return {"Fichier ADIF standard écrit : %1 (%2 QSO)",
                "File ADIF standard scritto: %1 (%2 QSO)",
                "Standard ADIF file written: %1 (%2 QSOs)"};
    case TextId::UploadNothingSelected:
        return {"Aucun QSO ne répond à la sélection ; aucun fichier n'a été écrit",
                "Nessun QSO corrisponde alla selezione; nessun file è stato scritto",
                "No QSO matches the selection; no file was written"};
    case TextId::UploadDateRefused:
        return {"La date doit être au format JJ/MM/AA", "La data deve essere nel formato GG/MM/AA",
                "The date must be in the form DD/MM/YY"};
    // The sample reference "FFF-0025" is part of the words in every language.
    case TextId::UploadReferenceRefused:
        return {"La référence doit être de la forme FFF-0025",
                "Il riferimento deve essere della forma FFF-0025",
                "The reference must be of the form FFF-0025"};
    case TextId::UploadSince:
        return {"Depuis le (JJ/MM/AA, vide pour tous)", "Dal (GG/MM/AA, vuoto per tutti)",
                "From (DD/MM/YY, empty for all)"};
    case TextId::UploadReference:
        return {"Référence (vide pour toutes)", "Riferimento (vuoto per tutti)",
                "Reference (empty for all)"};
    // Option names stay, the date format is spelled per language.
    case TextId::CliStandardExportOperand:
        return {"[--replace] [--standard [--since JJ/MM/AA] [--reference REF]]",
                "[--replace] [--standard [--since GG/MM/AA] [--reference REF]]",
                "[--replace] [--standard [--since DD/MM/YY] [--reference REF]]"};
    case TextId::ChartsNotSaved:
        return {"L'image n'a pas pu être enregistrée : ", "Impossibile salvare l'immagine: ",
                "The picture could not be saved: "};

    // The letters S, S and C begin "Spots", "Spot" and "Cluster".
    case TextId::Mnu_Spots_Cluster:
        return {"Spots du cluster", "Spot del cluster", "Cluster spots"};
    // The host:port form is written in each language's words, like the form named in
    // ClusterAddressInvalid below.
    case TextId::SpotsAddressLabel:
        return {"Cluster (hôte:port)", "Cluster (host:porta)", "Cluster (host:port)"};
    case TextId::SpotsConnect:
        return {"Connecter", "Connetti", "Connect"};
    case TextId::SpotsAwardOnly:
        return {"Spots ZUZ seulement", "Solo spot ZUZ", "ZUZ spots only"};
    // same() column titles: "UTC" and "kHz" in every language.
    case TextId::SpotColumnTime:
        return same("UTC");
    case TextId::SpotColumnFrequency:
        return same("kHz");
    case TextId::SpotColumnBand:
        return {"Bande", "Banda", "Band"};
    case TextId::SpotColumnCallsign:
        return {"Indicatif", "Nominativo", "Call sign"};
    case TextId::SpotColumnReference:
        return {"Référence", "Referenza", "Reference"};
    case TextId::SpotColumnSiteName:
        return {"Nom du site", "Nome del sito", "Site name"};
    case TextId::SpotColumnComment:
        return {"Commentaire", "Commento", "Comment"};
    case TextId::ClusterNotConnected:
        return {"Cluster non connecté : indiquez son adresse hôte:port",
                "Cluster non connesso: indicare il suo indirizzo host:porta",
                "Cluster not connected: enter its address host:port"};
    // Connecting and Connected end with a blank so that the address can follow.
    case TextId::ClusterConnecting:
        return {"Connexion au cluster ", "Connessione al cluster ", "Connecting to the cluster "};
    case TextId::ClusterConnected:
        return {"Connecté au cluster ", "Connesso al cluster ", "Connected to the cluster "};
    // Ends with ": " so that the address or reason can follow.
    case TextId::ClusterRetrying:
        return {"Cluster injoignable, nouvel essai dans quelques secondes : ",
                "Cluster non raggiungibile, nuovo tentativo tra qualche secondo: ",
                "Cluster unreachable, trying again in a few seconds: "};
    case TextId::ClusterAddressInvalid:
        return {"Adresse du cluster invalide, attendu hôte:port : ",
                "Indirizzo del cluster non valido, atteso host:porta: ",
                "Invalid cluster address, expected host:port: "};
    case TextId::SpotDuringModification:
        return {"Un QSO est en cours de modification : enregistrez-le ou effacez la saisie "
                "avant de prendre un spot",
                "Un QSO è in corso di modifica: registrarlo o cancellare l'immissione prima di "
                "prendere uno spot",
                "A QSO is being modified: save it or clear the entry before taking a spot"};
    case TextId::CliSpotsOperand:
        return {"--cluster HÔTE:PORT [--all | --new-only] [--count N] [--timeout S | --wait]",
                "--cluster HOST:PORTA [--all | --new-only] [--count N] [--timeout S | --wait]",
                "--cluster HOST:PORT [--all | --new-only] [--count N] [--timeout S | --wait]"};
    // A long one-line summary; the mark words new-site, new-band, new-mode and worked stay in
    // English in all three versions.
    case TextId::CliSpotsSummary:
        return {"affiche les spots ZUZ d'un cluster (tous avec --all), un par ligne avec leur "
                "marque (new-site, new-band, new-mode, worked ; les nouveaux seuls avec "
                "--new-only), jusqu'à N spots, la fin de la connexion ou S secondes sans rien "
                "(120, sans fin avec --wait)",
                "mostra gli spot ZUZ di un cluster (tutti con --all), uno per riga con il loro "
                "segno (new-site, new-band, new-mode, worked; solo i nuovi con --new-only), fino "
                "a N spot, alla fine della connessione o a S secondi senza niente (120, senza fine "
                "con --wait)",
                "prints the ZUZ spots of a cluster (all with --all), one a line with its mark "
                "(new-site, new-band, new-mode, worked; the new ones only with --new-only), up to "
                "N spots, the end of the connection or S seconds of silence (120, no end with "
                "--wait)"};
    case TextId::CliClusterUnreachable:
        return {"Le cluster ne répond pas : ", "Il cluster non risponde: ",
                "The cluster does not answer: "};

    // French and English begin with R; the Italian R begins "radio", the last word, after a blank.
    case TextId::Mnu_Radio:
        return {"Réglage de la radio", "Impostazione della radio", "Radio settings"};
    case TextId::RadioSetup_Filter:
        return {"Chercher un modèle :", "Cerca un modello:", "Find a model:"};
    case TextId::RadioSetup_Number:
        return same("N°");
    case TextId::RadioSetup_Maker:
        return {"Marque", "Marca", "Maker"};
    case TextId::RadioSetup_Model:
        return {"Modèle", "Modello", "Model"};
    case TextId::RadioSetup_NoRadio:
        return {"Aucune radio", "Nessuna radio", "No radio"};
    // The sample ports are part of the words and the same in the three languages.
    case TextId::RadioSetup_Port:
        return {"Port (série : /dev/ttyUSB0 ; réseau : hôte:port, ex. localhost:4532)",
                "Porta (seriale: /dev/ttyUSB0; rete: host:porta, es. localhost:4532)",
                "Port (serial: /dev/ttyUSB0; network: host:port, e.g. localhost:4532)"};
    case TextId::RadioSetup_Speed:
        return {"Vitesse (bauds)", "Velocità (baud)", "Speed (baud)"};
    case TextId::RadioSetup_ModelSpeed:
        return {"Celle du modèle", "Quella del modello", "The model's own"};
    // A prefix ending in a blank, with no placeholder, for a status appended after it.
    case TextId::RadioStatus:
        return {"Radio : ", "Radio: ", "Radio: "};
    case TextId::RadioRetrying:
        return {"Radio sans réponse, nouvel essai dans quelques secondes : ",
                "La radio non risponde, nuovo tentativo tra qualche secondo: ",
                "The radio does not answer, trying again in a few seconds: "};
    case TextId::RadioNoAnswer:
        return {
            "La radio ne répond pas : ", "La radio non risponde: ", "The radio does not answer: "};
    // The library name Hamlib stays in every language; ends with ": ".
    case TextId::RadioUnknownModel:
        return {"Modèle de radio inconnu de Hamlib : ", "Modello di radio sconosciuto a Hamlib: ",
                "Radio model unknown to Hamlib: "};
    case TextId::CliRadioSummary:
        return {"affiche la fréquence (kHz), la bande et le mode de la radio",
                "mostra la frequenza (kHz), la banda e il modo della radio",
                "prints the radio's frequency (kHz), band and mode"};
    case TextId::CliRadioOperand:
        return {"[--model N] [--port PORT] [--speed BAUDS]",
                "[--model N] [--port PORTA] [--speed BAUD]",
                "[--model N] [--port PORT] [--speed BAUD]"};
    case TextId::CliNoRadio:
        return {"Aucune radio réglée : choisissez-la dans Options, ou indiquez --model N [--port "
                "PORT]",
                "Nessuna radio impostata: sceglierla in Opzioni, o indicare --model N [--port "
                "PORTA]",
                "No radio is set: choose one under Options, or give --model N [--port PORT]"};
    // Ends with ": " so that the option whose value is wrong follows.
    case TextId::CliNumberExpected:
        return {"Un nombre entier est attendu après : ", "Serve un numero intero dopo: ",
                "A whole number is expected after: "};
    case TextId::WorkedBefore_Title:
        return {"Déjà contacté", "Già collegato", "Worked before"};
    case TextId::WorkedBefore_NeverWorked:
        return {"jamais contacté", "mai collegato", "not worked before"};
    case TextId::WorkedBefore_BandsAndModes:
        return {"Bandes et modes : ", "Bande e modi: ", "Bands and modes: "};
    // The letter C begins "Confirmer", "Conferma" and "Confirm".
    case TextId::Mnu_Confirmer:
        return {"Confirmer chaque QSO", "Conferma ogni QSO", "Confirm each QSO"};
    case TextId::Mnu_Confirmer_Oui:
        return {"Oui", "Si", "Yes"};
    case TextId::Mnu_Confirmer_Non:
        return {"Non", "No", "No"};

    // The sample prefixes differ per language but are only words of the text.
    case TextId::PrefixNotAward:
        return {"Le préfixe d'une référence finit par FF (FFF, ONFF, I1FF...)",
                "Il prefisso di una referenza finisce con FF (IFF, FFF, ONFF...)",
                "A reference's prefix ends in FF (FFF, ONFF, I1FF...)"};
    case TextId::NumberDigitsOnly:
        return {"Le numéro ne contient que des chiffres", "Il numero contiene solo cifre",
                "The number holds digits only"};
    case TextId::SiteNotInList:
        return {"Référence absente de la liste des sites", "Referenza assente dalla lista dei siti",
                "Reference missing from the site list"};
    // The letter A begins "Alerte", "Avviso" and "Already".
    case TextId::Mnu_Alerte:
        return {"Alerte site déjà contacté", "Avviso sito già collegato",
                "Already contacted site alert"};
    case TextId::Mnu_Alerte_Fenetre:
        // The letters F, F and W begin "Fenêtre", "Finestra" and "Window".
        return {"Fenêtre", "Finestra", "Window"};
    case TextId::Mnu_Alerte_Bandeau:
        return {"Bandeau", "Banner", "Banner"};
    // Lower-case fragments with no placeholder and no final stop.
    case TextId::AlreadyContactedNewBand:
        return {"nouvelle bande", "nuova banda", "new band"};
    case TextId::AlreadyContactedNewMode:
        return {"nouveau mode", "nuovo modo", "new mode"};
    // %1 stands in brackets after the word for "others".
    case TextId::ChartsOtherPrefixes:
        return {"Autres (%1)", "Altri (%1)", "Others (%1)"};
    case TextId::AlreadyContactedSameBandAndMode:
        return {"bande et mode déjà contactés", "banda e modo già collegati",
                "band and mode already worked"};
    // Hostile files and servers: refusals of a log, a site list, a command line.
    case TextId::LogUnlockable:
        // Headlines ending in ": " for a log that was left unchanged.
        return {"Le log ne peut pas être verrouillé contre les autres programmes ; rien n'a été "
                "changé : ",
                "Impossibile bloccare il log contro gli altri programmi; non è stato cambiato "
                "niente: ",
                "The log cannot be locked against other programs; nothing was changed: "};
    case TextId::LogReadOnly:
        return {"Le log est en lecture seule, son propriétaire l'a protégé ; rien n'a été "
                "changé : ",
                "Il log è in sola lettura, il suo proprietario l'ha protetto; non è stato "
                "cambiato niente: ",
                "The log is read-only, its owner protected it; nothing was changed: "};
    case TextId::LogUnsafeLine:
        return {"Le log ne peut pas être réécrit sans abîmer une de ses lignes ; rien n'a été "
                "changé : ",
                "Il log non può essere riscritto senza rovinare una delle sue righe; non è "
                "stato cambiato niente: ",
                "The log cannot be rewritten without damaging one of its lines; nothing was "
                "changed: "};
    // %1 is a line number and %2 follows the final ": " in each of these three texts.
    case TextId::UnsafeLineByteOrderMark:
        return {"Ligne %1 : marque UTF-8 (BOM) d'un autre programme en tête du fichier : %2",
                "Riga %1: marcatore UTF-8 (BOM) di un altro programma all'inizio del file: %2",
                "Line %1: UTF-8 mark (BOM) of another program at the start of the file: %2"};
    case TextId::UnsafeLineUtf8:
        return {"Ligne %1 : texte UTF-8 d'un autre programme, le log est en Windows-1252 : %2",
                "Riga %1: testo UTF-8 di un altro programma, il log è in Windows-1252: %2",
                "Line %1: UTF-8 text from another program, the log is Windows-1252: %2"};
    case TextId::UnsafeLineTooLong:
        return {"Ligne %1 : plus de 127 caractères, sa fin serait coupée : %2",
                "Riga %1: più di 127 caratteri, la fine sarebbe tagliata: %2",
                "Line %1: more than 127 characters, its end would be cut: %2"};
    // causeText maps FileError::Cause::NotRegular here.
    case TextId::FileNotRegular:
        return {"ce n'est pas un fichier ordinaire", "non è un file normale", "not a regular file"};
    // The only cause text with a placeholder: fileErrorText fills %1 with the error's
    // systemMessage and leaves that message out of the details, so a systemMessage "N" gives
    // "Cause: more than N MB, the size allowed" for the named file.
    case TextId::FileTooLarge:
        return {"plus de %1 Mo, la taille permise", "più di %1 MB, la dimensione consentita",
                "more than %1 MB, the size allowed"};
    // Names the setting and the file; French and Italian quote with guillemets, English with
    // straight quotes escaped in the literal.
    case TextId::SiteListNoServer:
        return {"Aucun serveur de la liste des sites n'est réglé (« Serveur Liste Sites » dans "
                "ZUZ.ini) ; la liste reste telle qu'elle était",
                "Nessun server dell'elenco dei siti è impostato («Serveur Liste Sites» in "
                "ZUZ.ini); l'elenco resta com'era",
                "No server of the site list is set (\"Serveur Liste Sites\" in ZUZ.ini); the "
                "list stays as it was"};
    // %1 comes at the end after ": ".
    case TextId::SiteListBadAddress:
        return {"L'adresse du serveur de la liste des sites est invalide ; la liste reste telle "
                "qu'elle était : %1",
                "L'indirizzo del server dell'elenco dei siti non è valido; l'elenco resta "
                "com'era: %1",
                "The address of the site list's server is malformed; the list stays as it "
                "was: %1"};
    // %1 stands after the word for "error".
    case TextId::SiteListServerError:
        return {"Le serveur de la liste des sites a répondu par l'erreur %1 ; la liste reste "
                "telle qu'elle était",
                "Il server dell'elenco dei siti ha risposto con l'errore %1; l'elenco resta "
                "com'era",
                "The site list's server answered with error %1; the list stays as it was"};
    case TextId::SiteListCut:
        return {"Le téléchargement de la liste des sites s'est interrompu avant la fin (%1) ; la "
                "liste reste telle qu'elle était",
                "Lo scaricamento dell'elenco dei siti si è interrotto prima della fine (%1); "
                "l'elenco resta com'era",
                "The download of the site list stopped before its end (%1); the list stays as "
                "it was"};
    case TextId::SiteListTimedOut:
        return {"Le serveur de la liste des sites n'a pas tout envoyé en %1 s ; la liste reste "
                "telle qu'elle était",
                "Il server dell'elenco dei siti non ha inviato tutto in %1 s; l'elenco resta "
                "com'era",
                "The site list's server did not send it all within %1 s; the list stays as it "
                "was"};
    case TextId::SiteListTooLarge:
        return {"La réponse du serveur dépasse %1 Mo, ce n'est pas une liste des sites ; la liste "
                "reste telle qu'elle était",
                "La risposta del server supera %1 MB, non è un elenco dei siti; l'elenco resta "
                "com'era",
                "The server's answer exceeds %1 MB, it is no site list; the list stays as it "
                "was"};
    // %1 stands in brackets; the lower-case fragments below have no final stop, and SiteListBadRow
    // carries its own %1.
    case TextId::SiteListNotAList:
        return {"La réponse du serveur n'est pas une liste des sites (%1) ; la liste reste telle "
                "qu'elle était",
                "La risposta del server non è un elenco dei siti (%1); l'elenco resta com'era",
                "The server's answer is no site list (%1); the list stays as it was"};
    case TextId::SiteListNoRevision:
        return {"ligne 1 : pas de révision « Rev »", "riga 1: nessuna revisione «Rev»",
                "line 1: no \"Rev\" revision"};
    case TextId::SiteListNoTitles:
        return {"ligne 2 : pas de ligne de titres", "riga 2: nessuna riga di titoli",
                "line 2: no titles line"};
    case TextId::SiteListBadRow:
        return {"ligne %1 : pas une ligne de site", "riga %1: non è una riga di sito",
                "line %1: not a site line"};
    case TextId::SiteListNoSite:
        return {"aucun site", "nessun sito", "no site"};
    // %1 is the count of the new list, %2 that of the current one; the text asks a question.
    case TextId::SiteListShrinks:
        return {"La nouvelle liste ne compte que %1 sites, l'actuelle en compte %2. Installer "
                "quand même la nouvelle liste ?",
                "Il nuovo elenco conta solo %1 siti, quello attuale %2. Installare comunque il "
                "nuovo elenco?",
                "The new list holds only %1 sites, the current one %2. Install the new list all "
                "the same?"};
    // The same two values in the same order, stated as a refusal.
    case TextId::SiteListShrinkRefused:
        return {"La nouvelle liste ne compte que %1 sites, l'actuelle en compte %2 : elle n'a pas "
                "été installée, la liste reste telle qu'elle était",
                "Il nuovo elenco conta solo %1 siti, quello attuale %2: non è stato installato, "
                "l'elenco resta com'era",
                "The new list holds only %1 sites, the current one %2: it was not installed, the "
                "list stays as it was"};
    // Adjacent literals form one string, so the split before "--help" leaves the text whole.
    case TextId::CliRepeatedOption:
        return {"Option donnée deux fois (voir --help) : ",
                "Opzione data due volte (vedere "
                "--help): ",
                "Option given twice (see --help): "};
    case TextId::CliPositiveNumberExpected:
        return {"Un nombre entier positif est attendu après : ",
                "Serve un numero intero positivo dopo: ",
                "A positive whole number is expected "
                "after: "};
    // %1 comes before "s", %2 after the final ": ".
    case TextId::CliClusterSilent:
        return {"Le cluster n'a rien envoyé depuis %1 s, fin de l'attente : %2",
                "Il cluster non ha inviato niente da %1 s, fine dell'attesa: %2",
                "The cluster has sent nothing for %1 s, no more waiting: %2"};
    // %1 comes after the final ": ".
    case TextId::UnexpectedError:
        return {"Erreur inattendue, l'opération est abandonnée : %1",
                "Errore inatteso, l'operazione è abbandonata: %1",
                "Unexpected error, the operation is abandoned: %1"};
    // Exchange without surprises.
    case TextId::DateImpossible:
        return {"Cette date n'existe pas : vérifiez le jour et le mois",
                "Questa data non esiste: controllare il giorno e il mese",
                "This date does not exist: check the day and the month"};
    // Added, already in the log, refused.
    case TextId::AdifImportSummary:
        // fill(text(AdifImportSummary, Anglais), {"5", "2", "1"}) gives "Import finished: 5 QSO(s)
        // added, 2 already in the log, 1 refused".
        return {"Importation terminée : %1 QSO ajouté(s), %2 déjà dans le log, %3 refusé(s)",
                "Importazione terminata: %1 QSO aggiunto(i), %2 già nel log, %3 rifiutato(i)",
                "Import finished: %1 QSO(s) added, %2 already in the log, %3 refused"};
    // %1 is the file; the text is a question.
    case TextId::ExportReplaceQuestion:
        return {"Le fichier %1 existe déjà. Le remplacer ?", "Il file %1 esiste già. Sostituirlo?",
                "The file %1 already exists. Replace it?"};
    // %1 comes at the end, after a bracket naming the "--replace" option.
    case TextId::ExportNotReplaced:
        return {"Le fichier existe déjà ; rien n'a été écrit (--replace le remplace) : %1",
                "Il file esiste già; niente è stato scritto (--replace lo sostituisce): %1",
                "The file already exists; nothing was written (--replace replaces it): %1"};
    // Accessibility.
    case TextId::A11y_Prefix:
        // Short names with no placeholder.
        return {"Préfixe de la référence", "Prefisso della referenza", "Reference prefix"};
    case TextId::A11y_Number:
        return {"Numéro de la référence", "Numero della referenza", "Reference number"};
    case TextId::A11y_RstReceived:
        return {"Report reçu", "Rapporto ricevuto", "Report received"};
    case TextId::A11y_RstSent:
        return {"Report envoyé", "Rapporto inviato", "Report sent"};
    case TextId::A11y_QslReceived:
        return {"QSL reçue", "QSL ricevuta", "QSL received"};
    case TextId::A11y_QslSent:
        return {"QSL envoyée", "QSL inviata", "QSL sent"};
    case TextId::A11y_LogList:
        return {"Log de la station", "Log della stazione", "Station log"};
    case TextId::A11y_WorkedBeforeStation:
        return {"Contacts précédents de l'indicatif", "Collegamenti precedenti del nominativo",
                "Earlier contacts of the call sign"};
    case TextId::A11y_WorkedBeforeSite:
        return {"Contacts précédents du site", "Collegamenti precedenti del sito",
                "Earlier contacts of the site"};
    case TextId::A11y_FoundList:
        return {"QSO trouvés", "QSO trovati", "QSOs found"};
    case TextId::A11y_ContactedSitesList:
        return {"Sites contactés", "Siti collegati", "Sites contacted"};
    case TextId::A11y_PrefixList:
        return {"Préfixes contactés", "Prefissi collegati", "Prefixes contacted"};
    case TextId::A11y_SpotList:
        return {"Spots", "Spot", "Spots"};
    case TextId::A11y_RadioModels:
        return {"Modèles de radio", "Modelli di radio", "Radio models"};
    case TextId::A11y_SearchedCallsign:
        return {"Indicatif cherché", "Nominativo cercato", "Call sign searched for"};
    case TextId::A11y_SearchedReference:
        return {"Référence cherchée", "Referenza cercata", "Reference searched for"};
    case TextId::A11y_SearchedBand:
        return {"Bande cherchée", "Banda cercata", "Band searched for"};
    // Rule texts for fields; each ends with the key that confirms the field.
    case TextId::A11y_CallsignRule:
        return {"12 caractères au plus, puis Entrée", "12 caratteri al massimo, poi Invio",
                "12 characters at most, then Enter"};
    case TextId::A11y_PrefixRule:
        return {"Préfixe finissant par FF, comme FFF, puis Entrée",
                "Prefisso che finisce con FF, come IFF, poi Invio",
                "Prefix ending in FF, such as FFF, then Enter"};
    case TextId::A11y_NumberRule:
        return {"Quatre chiffres, puis Entrée", "Quattro cifre, poi Invio",
                "Four digits, then Enter"};
    case TextId::A11y_DateRule:
        return {"Date JJ/MM/AA, puis Entrée", "Data GG/MM/AA, poi Invio",
                "Date DD/MM/YY, then Enter"};
    case TextId::A11y_TimeRule:
        return {"Heure HH:MM en UTC, puis Entrée", "Ora HH:MM in UTC, poi Invio",
                "Time HH:MM in UTC, then Enter"};
    case TextId::A11y_ModeRule:
        return {"Mode : flèches haut et bas, ou 3 caractères au plus, puis Entrée",
                "Modo: frecce su e giù, o 3 caratteri al massimo, poi Invio",
                "Mode: up and down arrows, or 3 characters at most, then Enter"};
    case TextId::A11y_BandRule:
        return {"Bande : flèches haut et bas, ou 7 caractères au plus, puis Entrée",
                "Banda: frecce su e giù, o 7 caratteri al massimo, poi Invio",
                "Band: up and down arrows, or 7 characters at most, then Enter"};
    case TextId::A11y_ReportRule:
        return {"3 chiffres au plus, le premier de 0 à 5, puis Entrée",
                "3 cifre al massimo, la prima da 0 a 5, poi Invio",
                "3 digits at most, the first from 0 to 5, then Enter"};
    case TextId::A11y_SiteNameRule:
        return {"60 caractères au plus, peut rester vide, puis Entrée",
                "60 caratteri al massimo, può restare vuoto, poi Invio",
                "60 characters at most, may stay empty, then Enter"};
    case TextId::A11y_QslRule:
        return {"Espace coche ou décoche, Entrée passe à la suite",
                "Spazio spunta o toglie la spunta, Invio passa al seguito",
                "Space ticks or unticks, Enter goes on"};
    // Wraps another refusal: fill(text(A11y_Refused, Anglais), {text(TextId::CallsignTooLong,
    // Anglais)}) gives "Refused: 12 characters max for the call sign".
    case TextId::A11y_Refused:
        return {"Refusé : %1", "Rifiutato: %1", "Refused: %1"};
    // The letters N, S and S; the English S falls after the apostrophe of "radio's", which counts
    // as a word start.
    case TextId::Mnu_Annonce_Radio:
        return {"Annoncer l'état de la radio", "Annunciare lo stato della radio",
                "Announce the radio's status"};
    case TextId::Mnu_Annonce_Radio_Oui:
        return {"Oui", "Si", "Yes"};
    case TextId::Mnu_Annonce_Radio_Non:
        return {"Non", "No", "No"};
    // Hunting from the spots.
    case TextId::SpotColumnMark:
        return {"Statut", "Stato", "Status"};
    case TextId::SpotColumnCount:
        return {"Spots", "Spot", "Spots"};
    // Capitalised forms, apart from the lower-case fragments of the already-contacted texts above.
    case TextId::SpotMarkNewSite:
        return {"Nouveau site", "Nuovo sito", "New site"};
    case TextId::SpotMarkNewBand:
        return {"Nouvelle bande", "Nuova banda", "New band"};
    case TextId::SpotMarkNewMode:
        return {"Nouveau mode", "Nuovo modo", "New mode"};
    case TextId::SpotMarkWorked:
        return {"Contacté", "Collegato", "Worked"};
    case TextId::SpotsBands:
        return {"Bandes", "Bande", "Bands"};
    case TextId::SpotsModes:
        return {"Modes", "Modi", "Modes"};
    case TextId::SpotsNewOnly:
        return {"Nouveaux seulement", "Solo nuovi", "New only"};
    case TextId::SpotsPrefixLabel:
        return {"Programmes :", "Programmi:", "Programmes:"};
    case TextId::SpotsAgeLabel:
        return {"Durée (min) :", "Durata (min):", "Age (min):"};
    case TextId::SpotsAlerts:
        return {"Alertes", "Avvisi", "Alerts"};
    case TextId::SpotsAlertNewSite:
        return {"Alerte pour un nouveau site", "Avviso per un nuovo sito", "Alert on a new site"};
    case TextId::SpotsAlertNewBand:
        return {"Alerte pour une nouvelle bande", "Avviso per una nuova banda",
                "Alert on a new band"};
    case TextId::SpotsAlertNewMode:
        return {"Alerte pour un nouveau mode", "Avviso per un nuovo modo", "Alert on a new mode"};
    case TextId::SpotsAlertSound:
        return {"Son avec l'alerte", "Suono con l'avviso", "Sound with the alert"};
    // The French puts a blank before the colon, the Italian and English do not; the two values
    // keep their order.
    case TextId::SpotAlertTitle:
        return {"%1 : %2", "%1: %2", "%1: %2"};
    // Four values; %2 comes before "kHz" and %3 in brackets, and the dash is an em dash character.
    case TextId::SpotAlertBody:
        return {"%1 sur %2 kHz (%3) — %4", "%1 su %2 kHz (%3) — %4", "%1 on %2 kHz (%3) — %4"};
    // Three values: %3 takes the place of %4 in SpotAlertBody, so the caller passes one value
    // fewer.
    case TextId::SpotAlertBodyWithoutBand:
        return {"%1 sur %2 kHz — %3", "%1 su %2 kHz — %3", "%1 on %2 kHz — %3"};
    }
    // Reached for any TextId without a case: three empty views and no design text, so text() and
    // designText() give an empty view.
    return {};
}

} // namespace

// The design text when there is one, else the French: designText(Label2) gives "INDICATIF :",
// designText(Label8) gives "Indicatif".
std::string_view designText(TextId id)
{
    const Translations t = translations(id);
    return t.design.value_or(t.francais);
}

// Looks the id up again on each call and picks the version of the language.
std::string_view text(TextId id, Language language)
{
    const Translations t = translations(id);
    switch (language) {
    case Language::Francais:
        return t.francais;
    case Language::Italien:
        return t.italien;
    case Language::Anglais:
        return t.anglais;
    }
    // Reached only for a Language value outside the three enumerators; gives the French.
    return t.francais;
}

} // namespace zuz

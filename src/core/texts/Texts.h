#pragma once

#include "texts/Language.h"

#include <string_view>

namespace zuz {

// Every caption and message of the interface, one id per text. A new text is a new id
// here and a case in Texts.cpp; a missing case fails the build.
enum class TextId {
    // Captions of the main window, in the order the language procedures set them.
    Label_Liste_WCA,
    Liste_WCA_ToolTip,
    Frame3,
    Label2,
    Label8,
    Label1,
    Label5,
    Label40,
    Label16,
    Label4,
    Label7,
    Label9,
    Label26,
    Label13,
    Label11,
    Label15,
    L_Sites,
    Mnu_Fichier,
    Mnu_Quitter,
    Mnu_Export_ADIF,
    Mnu_Import_ADIF,
    Mnu_Rev_Site,
    Mnu_Tri_Du_Log,
    Mnu_Option,
    Mnu_MAJ,
    Mnu_MAJ_Auto,
    Mnu_MAJ_Manu,
    Mnu_Langue,
    Mnu_Francais,
    Mnu_Anglais,
    Mnu_Italien,
    Mnu_Station,
    Mnu_New_Indicatif,
    Mnu_Affichage,
    Mnu_Site_Contacte,
    Mnu_Pref_Contacte,
    Mnu_Aide,
    Mnu_A_Propos,
    Mnu_Mode_Emploi,
    Mnu_Historique,
    Mnu_Date_Auto,
    Mnu_Date_Auto_Oui,
    Mnu_Date_Auto_Non,
    Mnu_Outils,
    Mnu_Separateur,
    Mnu_Sep_Oui,
    Mnu_Sep_Non,
    Mnu_MAJ_Site,
    Mnu_MAJ_Liste_Sites,
    Mnu_Diplome_ZUZ,
    Mnu_Reglement,
    Mnu_Regle_FFF,
    Mnu_Score_ZUZ,
    Mnu_Statistiques,
    Mnu_ZUZ_Contacte,
    Annule_Saisie,
    Valide_A,
    Efface_A,
    Rechercher,
    Detail_du_Site,

    // Texts of the main window that keep their French design text in every language.
    Label41,
    Label6,
    Label3,
    Mnu_Cluster,
    Rechercher_ToolTip,
    Annule_Saisie_ToolTip,
    Efface_A_ToolTip,
    Valide_A_ToolTip,

    // Main window: start-up and entry mode.
    FirstInstallation,
    RealTimeEntry,
    DeferredEntry,

    // Entry of a contact: refusals on Enter and warnings.
    EmptyCallsign,
    CallsignTooLong,
    EmptyPrefix,
    PrefixTooLong,
    PrefixTooWide,
    EmptyNumber,
    NumberLength,
    AlreadyContacted,
    EmptyDate,
    DateFormat,
    EmptyTime,
    TimeFormat,
    EmptyMode,
    ModeTooLong,
    EmptyBand,
    BandTooLong,
    EmptyReport,
    ReportTooLong,
    ReportReadability,
    SiteNameTooLong,
    DigitsOnly,

    // Save, show, modify and delete.
    Label7_Modification,
    Label7_Deletion,
    SaveConfirmation,
    ClickALineToEdit,
    ClickALineToDelete,
    DeleteConfirmation,

    // Site list update.
    NoInternetAccess,
    ListIsLastRevision,
    ListUpdated,
    DownloadingSiteList,
    SiteListMissing,
    SiteListNotWritten,

    // Station window.
    Station_Title,
    Station_Label2,
    Station_Label3,
    Station_Validation,
    Station_Label5,
    Station_Label1,
    StationNoCallsign,
    StationInvalidCharacter,

    // Failures of the log file.
    LogUnreadable,
    LogUnwritable,
    LogNotCreated,
};

// The text of `id` in `language`, UTF-8.
std::string_view text(TextId id, Language language);

} // namespace zuz

#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMainWindow;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace zuz {

class WorkedBeforePanel;

// The controls of the main window, each with its objectName, laid out once. Their captions
// are the design texts of the text table; the language procedures replace them.
struct MainForm {
    // Entry of one contact.
    QGroupBox* Frame3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Ind_A = nullptr;
    QLineEdit* Ref_A = nullptr;
    QLineEdit* Num_A = nullptr;
    QLineEdit* Date_A = nullptr;
    QLineEdit* Heure_A = nullptr;
    QComboBox* Mode_A = nullptr;
    QComboBox* Bande_A = nullptr;
    QLineEdit* RST_A = nullptr;
    QLineEdit* RST_B = nullptr;
    QLineEdit* Rem_A = nullptr;
    QCheckBox* QSL_A = nullptr;
    QCheckBox* QSLE_A = nullptr;
    // The captions of the fields.
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* Valide_A = nullptr;
    QPushButton* Efface_A = nullptr;
    QPushButton* Annule_Saisie = nullptr;
    QPushButton* Rechercher = nullptr;
    QPushButton* Detail_du_Site = nullptr;

    // Station and clock.
    QLabel* Label2 = nullptr;
    QLabel* I_Station = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label34 = nullptr;
    QTimer* Timer1 = nullptr;

    // The log.
    QGroupBox* L_Sites = nullptr;
    QLabel* Label_Liste_WCA = nullptr;
    QListView* Liste_WCA = nullptr;

    // The menus, in the order of the menu bar.
    QMenu* Mnu_Fichier = nullptr;
    QMenu* Mnu_Option = nullptr;
    QMenu* Mnu_MAJ = nullptr;
    QMenu* Mnu_Langue = nullptr;
    QMenu* Mnu_Station = nullptr;
    QMenu* Mnu_Date_Auto = nullptr;
    QMenu* Mnu_Outils = nullptr;
    QMenu* Mnu_Separateur = nullptr;
    QMenu* Mnu_Affichage = nullptr;
    QMenu* Mnu_Diplome_ZUZ = nullptr;
    QMenu* Mnu_Reglement = nullptr;
    QMenu* Mnu_Aide = nullptr;

    // Menu entries with a behaviour of their own.
    QAction* Mnu_Export_ADIF = nullptr;
    QAction* Mnu_Export_ADIF_Standard = nullptr;
    QAction* Mnu_Import_ADIF = nullptr;
    QAction* Mnu_Rev_Site = nullptr;
    QAction* Mnu_Tri_Du_Log = nullptr;
    QAction* Mnu_Quitter = nullptr;
    QAction* Mnu_MAJ_Auto = nullptr;
    QAction* Mnu_MAJ_Manu = nullptr;
    QAction* Mnu_Radio = nullptr;
    QAction* Mnu_Anglais = nullptr;
    QAction* Mnu_Francais = nullptr;
    QAction* Mnu_Italien = nullptr;
    QAction* Mnu_New_Indicatif = nullptr;
    QAction* Mnu_Date_Auto_Oui = nullptr;
    QAction* Mnu_Date_Auto_Non = nullptr;
    QAction* Mnu_MAJ_Site = nullptr;
    QAction* Mnu_MAJ_Liste_Sites = nullptr;
    QAction* Mnu_Sep_Oui = nullptr;
    QAction* Mnu_Sep_Non = nullptr;
    QAction* Mnu_Site_Contacte = nullptr;
    QAction* Mnu_Pref_Contacte = nullptr;
    QAction* Mnu_Spots_Cluster = nullptr;
    QAction* Mnu_Cluster = nullptr;
    QAction* Mnu_Score_ZUZ = nullptr;
    QAction* Mnu_ZUZ_Contacte = nullptr;
    QAction* Mnu_Statistiques = nullptr;
    QAction* Mnu_Graphiques = nullptr;
    QAction* Mnu_Regle_FFF = nullptr;
    QAction* Mnu_A_Propos = nullptr;
    QAction* Mnu_Mode_Emploi = nullptr;
    QAction* Mnu_Historique = nullptr;

    // The entry's help at the radio: the site's name as the number is typed, the earlier
    // contacts of the callsign and of the site, the save without question.
    QLabel* siteNamePreview = nullptr;
    WorkedBeforePanel* workedBeforePanel = nullptr;
    QMenu* Mnu_Confirmer = nullptr;
    QAction* Mnu_Confirmer_Oui = nullptr;
    QAction* Mnu_Confirmer_Non = nullptr;
    // The alert of a site already contacted: a message box, or a line of the entry.
    QMenu* Mnu_Alerte = nullptr;
    QAction* Mnu_Alerte_Fenetre = nullptr;
    QAction* Mnu_Alerte_Bandeau = nullptr;
    QLabel* siteAlertBanner = nullptr;
    // Whether a screen reader is told each change of the radio's status.
    QMenu* Mnu_Annonce_Radio = nullptr;
    QAction* Mnu_Annonce_Radio_Oui = nullptr;
    QAction* Mnu_Annonce_Radio_Non = nullptr;

    void setupUi(QMainWindow* window);

private:
    void setupEntry(QWidget* parent);
    void setupList(QWidget* parent);
    void setupMenus(QMainWindow* window);
};

} // namespace zuz

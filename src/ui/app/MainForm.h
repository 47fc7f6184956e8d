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

// The controls of the main window, each with its objectName, laid out once. Captions are
// the French design texts; the language procedures replace them.
struct MainForm {
    // Entry of one contact.
    QGroupBox* Frame3 = nullptr;
    QLabel* Label7 = nullptr;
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
    QPushButton* Valide_A = nullptr;
    QPushButton* Efface_A = nullptr;
    QPushButton* Annule_Saisie = nullptr;
    QPushButton* Rechercher = nullptr;
    QPushButton* Detail_du_Site = nullptr;

    // Station and clock.
    QLabel* I_Station = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label37 = nullptr;
    QLabel* Label34 = nullptr;
    QTimer* Timer1 = nullptr;

    // The log.
    QGroupBox* L_Sites = nullptr;
    QLabel* Label_Liste_WCA = nullptr;
    QListView* Liste_WCA = nullptr;

    // Menu entries with a behaviour of their own.
    QAction* Mnu_Export_ADIF = nullptr;
    QAction* Mnu_Import_ADIF = nullptr;
    QAction* Mnu_Rev_Site = nullptr;
    QAction* Mnu_Tri_Du_Log = nullptr;
    QAction* Mnu_Quitter = nullptr;
    QAction* Mnu_MAJ_Auto = nullptr;
    QAction* Mnu_MAJ_Manu = nullptr;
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
    QAction* Mnu_Cluster = nullptr;
    QAction* Mnu_Score_ZUZ = nullptr;
    QAction* Mnu_ZUZ_Contacte = nullptr;
    QAction* Mnu_Statistiques = nullptr;
    QAction* Mnu_Regle_FFF = nullptr;
    QAction* Mnu_A_Propos = nullptr;
    QAction* Mnu_Mode_Emploi = nullptr;
    QAction* Mnu_Historique = nullptr;

    // The entry's help at the radio: the site's name as the number is typed, the earlier
    // contacts of the callsign and of the site, the save without question.
    QLabel* siteNamePreview = nullptr;
    WorkedBeforePanel* workedBeforePanel = nullptr;
    QAction* Mnu_Confirmer_Oui = nullptr;
    QAction* Mnu_Confirmer_Non = nullptr;

    void setupUi(QMainWindow* window);

private:
    void setupEntry(QWidget* parent);
    void setupList(QWidget* parent);
    void setupMenus(QMainWindow* window);
};

} // namespace zuz

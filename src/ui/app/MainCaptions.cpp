#include "MainCaptions.h"

#include "TextCodec.h"
#include "texts/MenuMnemonics.h"
#include "texts/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace zuz {
namespace {

// Which property of a control a caption sets.
enum class CaptionKind { Text, ToolTip };

struct Caption {
    const char* objectName;
    TextId id;
    CaptionKind kind = CaptionKind::Text;
};

// The captions of the main window, in the order the language procedures set them, then
// the design texts that stay French in every language.
constexpr Caption Captions[] = {
    {"Label_Liste_WCA", TextId::Label_Liste_WCA},
    {"Liste_WCA", TextId::Liste_WCA_ToolTip, CaptionKind::ToolTip},
    {"Frame3", TextId::Frame3},
    {"Label2", TextId::Label2},
    {"Label8", TextId::Label8},
    {"Label1", TextId::Label1},
    {"Label5", TextId::Label5},
    {"Label40", TextId::Label40},
    {"Label16", TextId::Label16},
    {"Label4", TextId::Label4},
    {"Label7", TextId::Label7},
    {"Label9", TextId::Label9},
    {"Label26", TextId::Label26},
    {"Label13", TextId::Label13},
    {"Label11", TextId::Label11},
    {"Label15", TextId::Label15},
    {"L_Sites", TextId::L_Sites},
    {"Mnu_Fichier", TextId::Mnu_Fichier},
    {"Mnu_Quitter", TextId::Mnu_Quitter},
    {"Mnu_Export_ADIF", TextId::Mnu_Export_ADIF},
    {"Mnu_Import_ADIF", TextId::Mnu_Import_ADIF},
    {"Mnu_Rev_Site", TextId::Mnu_Rev_Site},
    {"Mnu_Tri_Du_Log", TextId::Mnu_Tri_Du_Log},
    {"Mnu_Option", TextId::Mnu_Option},
    {"Mnu_MAJ", TextId::Mnu_MAJ},
    {"Mnu_MAJ_Auto", TextId::Mnu_MAJ_Auto},
    {"Mnu_MAJ_Manu", TextId::Mnu_MAJ_Manu},
    {"Mnu_Langue", TextId::Mnu_Langue},
    {"Mnu_Francais", TextId::Mnu_Francais},
    {"Mnu_Anglais", TextId::Mnu_Anglais},
    {"Mnu_Italien", TextId::Mnu_Italien},
    {"Mnu_Station", TextId::Mnu_Station},
    {"Mnu_New_Indicatif", TextId::Mnu_New_Indicatif},
    {"Mnu_Affichage", TextId::Mnu_Affichage},
    {"Mnu_Site_Contacte", TextId::Mnu_Site_Contacte},
    {"Mnu_Pref_Contacte", TextId::Mnu_Pref_Contacte},
    {"Mnu_Aide", TextId::Mnu_Aide},
    {"Mnu_A_Propos", TextId::Mnu_A_Propos},
    {"Mnu_Mode_Emploi", TextId::Mnu_Mode_Emploi},
    {"Mnu_Historique", TextId::Mnu_Historique},
    {"Mnu_Date_Auto", TextId::Mnu_Date_Auto},
    {"Mnu_Date_Auto_Oui", TextId::Mnu_Date_Auto_Oui},
    {"Mnu_Date_Auto_Non", TextId::Mnu_Date_Auto_Non},
    {"Mnu_Outils", TextId::Mnu_Outils},
    {"Mnu_Separateur", TextId::Mnu_Separateur},
    {"Mnu_Sep_Oui", TextId::Mnu_Sep_Oui},
    {"Mnu_Sep_Non", TextId::Mnu_Sep_Non},
    {"Mnu_MAJ_Site", TextId::Mnu_MAJ_Site},
    {"Mnu_MAJ_Liste_Sites", TextId::Mnu_MAJ_Liste_Sites},
    {"Mnu_Diplome_ZUZ", TextId::Mnu_Diplome_ZUZ},
    {"Mnu_Reglement", TextId::Mnu_Reglement},
    {"Mnu_Regle_FFF", TextId::Mnu_Regle_FFF},
    {"Mnu_Score_ZUZ", TextId::Mnu_Score_ZUZ},
    {"Mnu_Statistiques", TextId::Mnu_Statistiques},
    {"Mnu_ZUZ_Contacté", TextId::Mnu_ZUZ_Contacte},
    {"Annule_Saisie", TextId::Annule_Saisie},
    {"Valide_A", TextId::Valide_A},
    {"Efface_A", TextId::Efface_A},
    {"Rechercher", TextId::Rechercher},
    {"Detail_du_Site", TextId::Detail_du_Site},
    {"Mnu_Confirmer", TextId::Mnu_Confirmer},
    {"Mnu_Confirmer_Oui", TextId::Mnu_Confirmer_Oui},
    {"Mnu_Confirmer_Non", TextId::Mnu_Confirmer_Non},

    {"Label41", TextId::Label41},
    {"Label6", TextId::Label6},
    {"Label3", TextId::Label3},
    {"Mnu_Cluster", TextId::Mnu_Cluster},
    {"Rechercher", TextId::Rechercher_ToolTip, CaptionKind::ToolTip},
    {"Annule_Saisie", TextId::Annule_Saisie_ToolTip, CaptionKind::ToolTip},
    {"Efface_A", TextId::Efface_A_ToolTip, CaptionKind::ToolTip},
    {"Valide_A", TextId::Valide_A_ToolTip, CaptionKind::ToolTip},
};

bool isMenuCaption(const QObject* control)
{
    return qobject_cast<const QAction*>(control) || qobject_cast<const QMenu*>(control);
}

QString menuCaption(const QObject* control)
{
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    return qobject_cast<const QAction*>(control)->text();
}

void setCaption(QObject* control, const QString& text, CaptionKind kind)
{
    if (kind == CaptionKind::ToolTip) {
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setToolTip(text);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

QObject* controlOf(QWidget& main, const Caption& caption)
{
    QObject* control = main.findChild<QObject*>(QString::fromUtf8(caption.objectName));
    Q_ASSERT_X(control, "applyMainCaptions", caption.objectName);
    return control;
}

} // namespace

void applyMainCaptions(QWidget& main, Language language)
{
    for (const Caption& caption : Captions) {
        QObject* control = controlOf(main, caption);
        if (!control)
            continue;
        std::string shown(text(caption.id, language));
        if (isMenuCaption(control))
            shown = MenuMnemonics::mark(shown, caption.id, language);
        setCaption(control, codec::fromUtf8(shown), caption.kind);
    }
}

void markDesignMnemonics(QWidget& main)
{
    for (const Caption& caption : Captions) {
        QObject* control = controlOf(main, caption);
        if (!control || !isMenuCaption(control) || caption.kind != CaptionKind::Text)
            continue;
        const std::string design = menuCaption(control).toStdString();
        setCaption(control,
                   codec::fromUtf8(MenuMnemonics::mark(design, caption.id, Language::Francais)),
                   caption.kind);
    }
}

} // namespace zuz

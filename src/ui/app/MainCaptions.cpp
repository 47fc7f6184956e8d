#include "ui/app/MainCaptions.h"

#include "core/texts/MenuMnemonics.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/app/MainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include <type_traits>

namespace zuz {
namespace {

// How each kind of control shows its caption.
void show(QLabel* label, const QString& text)
{
    label->setText(text);
}
void show(QGroupBox* frame, const QString& text)
{
    frame->setTitle(text);
}
void show(QAbstractButton* button, const QString& text)
{
    button->setText(text);
}
void show(QMenu* menu, const QString& text)
{
    menu->setTitle(text);
}
void show(QAction* action, const QString& text)
{
    action->setText(text);
}

// One text of the main window: the text `id` shown by a control of the form, as its
// caption or as its tooltip.
struct Caption {
    TextId id;
    bool toolTip;
    // Shows `text` (UTF-8) on the control; a menu caption gets its access key in `language`.
    void (*set)(const MainForm& form, TextId id, std::string_view text, Language language);
};

// The caption `id` of the control `control` (a member of MainForm): a control the form
// lacks, or one that shows no caption, fails the build.
template <auto control> constexpr Caption caption(TextId id)
{
    return {id, false,
            [](const MainForm& form, TextId shown, std::string_view text, Language language) {
                auto* target = form.*control;
                using Control = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_same_v<Control, QMenu> || std::is_same_v<Control, QAction>)
                    show(target, codec::fromUtf8(MenuMnemonics::mark(text, shown, language)));
                else
                    show(target, codec::fromUtf8(text));
            }};
}

// The name by which a screen reader tells the control: the caption over a field, or a name
// of its own where no caption says it alone (the number, the reports, the QSL boxes).
template <auto control> constexpr Caption accessibleName(TextId id)
{
    return {id, false, [](const MainForm& form, TextId, std::string_view text, Language) {
                (form.*control)->setAccessibleName(codec::fromUtf8(text));
            }};
}

template <auto control> constexpr Caption toolTip(TextId id)
{
    return {id, true, [](const MainForm& form, TextId, std::string_view text, Language) {
                (form.*control)->setToolTip(codec::fromUtf8(text));
            }};
}

using F = MainForm;
using T = TextId;

// The captions of the main window, in the order the language procedures set them, then
// the design texts that stay French in every language.
constexpr Caption Captions[] = {
    caption<&F::Label_Liste_WCA>(T::Label_Liste_WCA),
    toolTip<&F::Liste_WCA>(T::Liste_WCA_ToolTip),
    caption<&F::Frame3>(T::Frame3),
    caption<&F::Label2>(T::Label2),
    caption<&F::Label8>(T::Label8),
    caption<&F::Label1>(T::Label1),
    caption<&F::Label5>(T::Label5),
    caption<&F::Label40>(T::Label40),
    caption<&F::Label16>(T::Label16),
    caption<&F::Label4>(T::Label4),
    caption<&F::Label7>(T::Label7),
    caption<&F::Label9>(T::Label9),
    caption<&F::Label26>(T::Label26),
    caption<&F::Label13>(T::Label13),
    caption<&F::Label11>(T::Label11),
    caption<&F::Label15>(T::Label15),
    caption<&F::L_Sites>(T::L_Sites),
    caption<&F::Mnu_Fichier>(T::Mnu_Fichier),
    caption<&F::Mnu_Quitter>(T::Mnu_Quitter),
    caption<&F::Mnu_Export_ADIF>(T::Mnu_Export_ADIF),
    caption<&F::Mnu_Export_ADIF_Standard>(T::Mnu_Export_ADIF_Standard),
    caption<&F::Mnu_Import_ADIF>(T::Mnu_Import_ADIF),
    caption<&F::Mnu_Rev_Site>(T::Mnu_Rev_Site),
    caption<&F::Mnu_Tri_Du_Log>(T::Mnu_Tri_Du_Log),
    caption<&F::Mnu_Option>(T::Mnu_Option),
    caption<&F::Mnu_MAJ>(T::Mnu_MAJ),
    caption<&F::Mnu_MAJ_Auto>(T::Mnu_MAJ_Auto),
    caption<&F::Mnu_MAJ_Manu>(T::Mnu_MAJ_Manu),
    caption<&F::Mnu_Langue>(T::Mnu_Langue),
    caption<&F::Mnu_Francais>(T::Mnu_Francais),
    caption<&F::Mnu_Anglais>(T::Mnu_Anglais),
    caption<&F::Mnu_Italien>(T::Mnu_Italien),
    caption<&F::Mnu_Station>(T::Mnu_Station),
    caption<&F::Mnu_New_Indicatif>(T::Mnu_New_Indicatif),
    caption<&F::Mnu_Affichage>(T::Mnu_Affichage),
    caption<&F::Mnu_Site_Contacte>(T::Mnu_Site_Contacte),
    caption<&F::Mnu_Pref_Contacte>(T::Mnu_Pref_Contacte),
    caption<&F::Mnu_Spots_Cluster>(T::Mnu_Spots_Cluster),
    caption<&F::Mnu_Aide>(T::Mnu_Aide),
    caption<&F::Mnu_A_Propos>(T::Mnu_A_Propos),
    caption<&F::Mnu_Mode_Emploi>(T::Mnu_Mode_Emploi),
    caption<&F::Mnu_Historique>(T::Mnu_Historique),
    caption<&F::Mnu_Date_Auto>(T::Mnu_Date_Auto),
    caption<&F::Mnu_Date_Auto_Oui>(T::Mnu_Date_Auto_Oui),
    caption<&F::Mnu_Date_Auto_Non>(T::Mnu_Date_Auto_Non),
    caption<&F::Mnu_Outils>(T::Mnu_Outils),
    caption<&F::Mnu_Separateur>(T::Mnu_Separateur),
    caption<&F::Mnu_Sep_Oui>(T::Mnu_Sep_Oui),
    caption<&F::Mnu_Sep_Non>(T::Mnu_Sep_Non),
    caption<&F::Mnu_MAJ_Site>(T::Mnu_MAJ_Site),
    caption<&F::Mnu_MAJ_Liste_Sites>(T::Mnu_MAJ_Liste_Sites),
    caption<&F::Mnu_Diplome_ZUZ>(T::Mnu_Diplome_ZUZ),
    caption<&F::Mnu_Reglement>(T::Mnu_Reglement),
    caption<&F::Mnu_Regle_FFF>(T::Mnu_Regle_FFF),
    caption<&F::Mnu_Score_ZUZ>(T::Mnu_Score_ZUZ),
    caption<&F::Mnu_Statistiques>(T::Mnu_Statistiques),
    caption<&F::Mnu_Graphiques>(T::Mnu_Graphiques),
    caption<&F::Mnu_ZUZ_Contacte>(T::Mnu_ZUZ_Contacte),
    caption<&F::Annule_Saisie>(T::Annule_Saisie),
    caption<&F::Valide_A>(T::Valide_A),
    caption<&F::Efface_A>(T::Efface_A),
    caption<&F::Rechercher>(T::Rechercher),
    caption<&F::Detail_du_Site>(T::Detail_du_Site),
    caption<&F::Mnu_Confirmer>(T::Mnu_Confirmer),
    caption<&F::Mnu_Confirmer_Oui>(T::Mnu_Confirmer_Oui),
    caption<&F::Mnu_Confirmer_Non>(T::Mnu_Confirmer_Non),
    caption<&F::Mnu_Alerte>(T::Mnu_Alerte),
    caption<&F::Mnu_Alerte_Fenetre>(T::Mnu_Alerte_Fenetre),
    caption<&F::Mnu_Alerte_Bandeau>(T::Mnu_Alerte_Bandeau),

    caption<&F::Label41>(T::Label41),
    caption<&F::Label6>(T::Label6),
    caption<&F::Label3>(T::Label3),
    caption<&F::Label12>(T::Label12),
    caption<&F::Label17>(T::Label17),
    caption<&F::Mnu_Cluster>(T::Mnu_Cluster),
    toolTip<&F::Rechercher>(T::Rechercher_ToolTip),
    toolTip<&F::Annule_Saisie>(T::Annule_Saisie_ToolTip),
    toolTip<&F::Efface_A>(T::Efface_A_ToolTip),
    toolTip<&F::Valide_A>(T::Valide_A_ToolTip),

    // Beyond the design: the radio's settings.
    caption<&F::Mnu_Radio>(T::Mnu_Radio),

    // For screen readers: the fields' names, the log's, and the option that tells them
    // the radio's status.
    accessibleName<&F::Ind_A>(T::Label8),
    accessibleName<&F::Ref_A>(T::A11y_Prefix),
    accessibleName<&F::Num_A>(T::A11y_Number),
    accessibleName<&F::Date_A>(T::Label5),
    accessibleName<&F::Heure_A>(T::Label40),
    accessibleName<&F::Mode_A>(T::Label16),
    accessibleName<&F::Bande_A>(T::Label26),
    accessibleName<&F::RST_A>(T::A11y_RstReceived),
    accessibleName<&F::RST_B>(T::A11y_RstSent),
    accessibleName<&F::Rem_A>(T::Label4),
    accessibleName<&F::QSL_A>(T::A11y_QslReceived),
    accessibleName<&F::QSLE_A>(T::A11y_QslSent),
    accessibleName<&F::Liste_WCA>(T::A11y_LogList),
    caption<&F::Mnu_Annonce_Radio>(T::Mnu_Annonce_Radio),
    caption<&F::Mnu_Annonce_Radio_Oui>(T::Mnu_Annonce_Radio_Oui),
    caption<&F::Mnu_Annonce_Radio_Non>(T::Mnu_Annonce_Radio_Non),
};

} // namespace

void applyMainCaptions(const MainForm& form, Language language)
{
    for (const Caption& c : Captions)
        c.set(form, c.id, text(c.id, language), language);
}

// The design shows no tooltip: the tooltips come with a language.
void applyDesignCaptions(const MainForm& form)
{
    for (const Caption& c : Captions)
        if (!c.toolTip)
            c.set(form, c.id, designText(c.id), Language::Francais);
}

} // namespace zuz

/*
 * Builds the row of spot controls above the spots: two check boxes, two menu buttons with one
 * checkable entry per band and per mode, a prefixes field, an age spin box and an alerts menu. The
 * constructor lays them out and loads their state from the settings store. Only after that does it
 * connect the change signals, so loading neither writes back nor emits anything. A change to any
 * filter control stores the whole filter and emits filterChanged; an age change stores the minutes
 * and emits ageChanged. Alert entries are stored without a signal and are read on demand.
 */
#include "ui/cluster/SpotFilterBar.h"

#include "core/entry/BandsAndModes.h"
#include "core/station/Settings.h"
#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/NamedControls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace zuz {
namespace {

// The age of a spot, in minutes: long enough for a short activation, short enough that
// the list still tells who is on the air.
constexpr int ShortestAge = 5;
// The spin box allows 5 to 240 minutes, so ageSeconds ranges from 300 to 14400 seconds.
constexpr int LongestAge = 240;

// The values of the ticked entries of a menu, each kept in its entry's data.
std::vector<std::string> ticked(const QMenu* menu)
{
    // Values come out in the menu's entry order, not in the order they were ticked.
    std::vector<std::string> values;
    for (const QAction* action : menu->actions()) {
        if (action->isChecked())
            values.push_back(action->data().toString().toStdString());
    }
    return values;
}

QString withCount(std::string_view caption, std::size_t count)
{
    const QString shown = codec::fromUtf8(caption);
    // Nothing ticked shows the bare caption; three ticked entries give the caption followed by "
    // (3)".
    return count == 0 ? shown : shown + QStringLiteral(" (%1)").arg(count);
}

} // namespace

SpotFilterBar::SpotFilterBar(SettingsStore& settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    m_awardOnly = named(new QCheckBox(this), "Spots_ZUZ_Seuls");
    m_bands = menuButton("Spots_Bandes");
    // Each entry's object name carries its index, for instance Spots_Bande_0. Its text and its
    // data are both the band name, and band entries are never retranslated.
    for (std::size_t i = 0; i < Liste_Bandes.size(); ++i)
        choice(m_bands->menu(), QStringLiteral("Spots_Bande_%1").arg(i),
               codec::fromUtf8(Liste_Bandes[i]), false);
    m_modes = menuButton("Spots_Modes");
    for (std::size_t i = 0; i < Liste_Modes.size(); ++i)
        choice(m_modes->menu(), QStringLiteral("Spots_Mode_%1").arg(i),
               codec::fromUtf8(Liste_Modes[i]), false);
    m_newOnly = named(new QCheckBox(this), "Spots_Nouveaux_Seuls");
    m_prefixesLabel = named(new QLabel(this), "Label_Spots_Programmes");
    m_prefixes = named(new QLineEdit(this), "Spots_Programmes");
    // Ties the caption to the field it names; retranslate relies on these pairs when it calls
    // nameAfterBuddies.
    m_prefixesLabel->setBuddy(m_prefixes);
    m_ageLabel = named(new QLabel(this), "Label_Spots_Duree");
    m_age = named(new QSpinBox(this), "Spots_Duree");
    m_age->setRange(ShortestAge, LongestAge);
    m_ageLabel->setBuddy(m_age);
    m_alerts = menuButton("Spots_Alertes");
    QMenu* alerts = m_alerts->menu();
    // The alert entries start without text; retranslate captions them. They are read through their
    // own pointers, never through ticked.
    m_alertNewSite = choice(alerts, QStringLiteral("Alerte_Nouveau_Site"), {}, false);
    m_alertNewBand = choice(alerts, QStringLiteral("Alerte_Nouvelle_Bande"), {}, false);
    m_alertNewMode = choice(alerts, QStringLiteral("Alerte_Nouveau_Mode"), {}, false);
    m_alertSound = choice(alerts, QStringLiteral("Alerte_Sonore"), {}, false);

    auto* layout = new QHBoxLayout(this);
    // Zero margins let the bar sit flush with whatever holds it.
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_awardOnly, m_bands, m_modes, m_newOnly, m_prefixesLabel,
                                         m_prefixes, m_ageLabel, m_age, m_alerts})
        layout->addWidget(control);
    layout->addStretch(1);

    // Must come before the connections below; otherwise every setChecked, setText and setValue
    // during loading would store the settings again and emit the change signals.
    load();
    for (QCheckBox* box : {m_awardOnly, m_newOnly})
        connect(box, &QCheckBox::toggled, this, &SpotFilterBar::storeFilter);
    for (QToolButton* button : {m_bands, m_modes})
        connect(button->menu(), &QMenu::triggered, this, &SpotFilterBar::storeFilter);
    // Every keystroke stores the prefixes and re-filters the spots.
    connect(m_prefixes, &QLineEdit::textChanged, this, &SpotFilterBar::storeFilter);
    connect(alerts, &QMenu::triggered, this, &SpotFilterBar::storeAlerts);
    connect(m_age, &QSpinBox::valueChanged, this, [this](int minutes) {
        Settings(m_settings).setNumber(setting::SpotsAge, minutes);
        emit ageChanged();
    });
}

// A button that opens its menu of entries to tick, from the keyboard as well.
QToolButton* SpotFilterBar::menuButton(const char* objectName)
{
    auto* button = named(new QToolButton(this), objectName);
    auto* menu = new QMenu(button);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// The text is also kept as the entry's data, and load and ticked compare that data with the stored
// values.
QAction* SpotFilterBar::choice(QMenu* menu, const QString& objectName, const QString& text,
                               bool checked)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(objectName);
    action->setData(text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void SpotFilterBar::load()
{
    const Settings settings(m_settings);
    // An entry is ticked only when its data appears in the stored list. Stored values that match
    // no entry are ignored.
    const auto tick = [](QMenu* menu, const std::vector<std::string>& values) {
        for (QAction* action : menu->actions())
            action->setChecked(std::find(values.begin(), values.end(),
                                         action->data().toString().toStdString()) != values.end());
    };
    m_awardOnly->setChecked(settings.yes(setting::SpotsAwardOnly));
    tick(m_bands->menu(), cluster::SpotFilter::listOf(settings.text(setting::SpotsBands)));
    tick(m_modes->menu(), cluster::SpotFilter::listOf(settings.text(setting::SpotsModes)));
    m_newOnly->setChecked(settings.yes(setting::SpotsNewOnly));
    m_prefixes->setText(codec::fromUtf8(settings.text(setting::SpotsPrefixes)));
    // The clamp keeps an out-of-range setting inside the spin box: a stored 0 becomes 5, a stored
    // 1000 becomes 240.
    m_age->setValue(std::clamp(settings.number(setting::SpotsAge), ShortestAge, LongestAge));
    m_alertNewSite->setChecked(settings.yes(setting::AlertNewSite));
    m_alertNewBand->setChecked(settings.yes(setting::AlertNewBand));
    m_alertNewMode->setChecked(settings.yes(setting::AlertNewMode));
    m_alertSound->setChecked(settings.yes(setting::AlertSound));
}

void SpotFilterBar::retranslate(Language language)
{
    // The language is kept because showChosenCounts runs later, from storeFilter, without being
    // given it.
    m_language = language;
    const auto caption = [language](TextId id) {
        return codec::fromUtf8(text(id, language));
    };
    m_awardOnly->setText(caption(TextId::SpotsAwardOnly));
    m_newOnly->setText(caption(TextId::SpotsNewOnly));
    m_prefixesLabel->setText(caption(TextId::SpotsPrefixLabel));
    m_ageLabel->setText(caption(TextId::SpotsAgeLabel));
    m_alerts->setText(caption(TextId::SpotsAlerts));
    m_alertNewSite->setText(caption(TextId::SpotsAlertNewSite));
    m_alertNewBand->setText(caption(TextId::SpotsAlertNewBand));
    m_alertNewMode->setText(caption(TextId::SpotsAlertNewMode));
    m_alertSound->setText(caption(TextId::SpotsAlertSound));
    // Counts are rebuilt here because the band and mode buttons have no caption until the first
    // retranslate.
    showChosenCounts();
    // Runs last, so the accessible names follow the captions just set.
    accessible::nameAfterBuddies(this);
}

// A button says how many of its values are chosen, so that a filter never hides spots
// unseen.
void SpotFilterBar::showChosenCounts()
{
    m_bands->setText(
        withCount(text(TextId::SpotsBands, m_language), ticked(m_bands->menu()).size()));
    m_modes->setText(
        withCount(text(TextId::SpotsModes, m_language), ticked(m_modes->menu()).size()));
}

cluster::SpotFilter SpotFilterBar::filter() const
{
    // The prefixes go to prefixesOf untrimmed, while storeFilter stores the trimmed text.
    return {m_awardOnly->isChecked(), ticked(m_bands->menu()), ticked(m_modes->menu()),
            m_newOnly->isChecked(),
            cluster::SpotFilter::prefixesOf(m_prefixes->text().toStdString())};
}

long long SpotFilterBar::ageSeconds() const
{
    // The 60LL makes the product a long long.
    return m_age->value() * 60LL;
}

cluster::SpotAlerts::Choice SpotFilterBar::alerts() const
{
    // The sound choice is not part of Choice; alertSounds gives it separately.
    return {m_alertNewSite->isChecked(), m_alertNewBand->isChecked(), m_alertNewMode->isChecked()};
}

bool SpotFilterBar::alertSounds() const
{
    return m_alertSound->isChecked();
}

void SpotFilterBar::storeFilter()
{
    // Every field is written on any single change, so the stored filter always matches the whole
    // bar.
    Settings settings(m_settings);
    const cluster::SpotFilter chosen = filter();
    settings.setYes(setting::SpotsAwardOnly, chosen.awardOnly);
    settings.setText(setting::SpotsBands, cluster::SpotFilter::storedList(chosen.bands));
    settings.setText(setting::SpotsModes, cluster::SpotFilter::storedList(chosen.modes));
    settings.setYes(setting::SpotsNewOnly, chosen.newOnly);
    settings.setText(setting::SpotsPrefixes, m_prefixes->text().trimmed().toStdString());
    // The counts are refreshed before the signal, so a listener sees the buttons already up to
    // date.
    showChosenCounts();
    emit filterChanged();
}

void SpotFilterBar::storeAlerts()
{
    // No signal follows; the alert choices take effect the next time alerts or alertSounds is
    // read.
    Settings settings(m_settings);
    settings.setYes(setting::AlertNewSite, m_alertNewSite->isChecked());
    settings.setYes(setting::AlertNewBand, m_alertNewBand->isChecked());
    settings.setYes(setting::AlertNewMode, m_alertNewMode->isChecked());
    settings.setYes(setting::AlertSound, m_alertSound->isChecked());
}

} // namespace zuz

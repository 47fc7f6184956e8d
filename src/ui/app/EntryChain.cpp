/*
 * Links the main window's entry widgets into a chain through one event filter. Keys typed into a
 * watched field go through filterKey, which applies the core's key effects. Enter runs enter(),
 * which checks the field against the core's refusal rules, does the field's own work (confirming
 * the callsign, looking up the reference, storing list indexes) and moves the focus on. The
 * waiting field is coloured green and passed ones take the passed colour, while m_refusals keeps
 * each refused field's message for its accessible description. reset, show and startContact
 * replace the whole entry, and record reads it back.
 */
#include "ui/app/EntryChain.h"

#include "core/common/FixedColumns.h"
#include "core/entry/ClockLabels.h"
#include "core/entry/FieldDescription.h"
#include "core/entry/SiteAlert.h"
#include "core/log/Reference.h"
#include "core/sites/SiteList.h"
#include "core/station/Settings.h"
#include "core/texts/FileErrorText.h"
#include "platform/TextCodec.h"
#include "ui/app/MainForm.h"
#include "ui/common/FieldColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace zuz {

using entry::Field;

namespace {

// List line columns are trimmed with columns::trimBlanks before decoding, so they fill the fields
// without their padding.
QString fromBytes(std::string_view bytes)
{
    return codec::fromFileBytes(columns::trimBlanks(bytes));
}

// An editable combo box keeps its text in its line edit. For any other control that is not a line
// edit (a check box, the save button) this gives nullptr.
QLineEdit* lineEditOf(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

bool isEnter(const QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter count as Enter.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

EntryChain::EntryChain(MainForm& ui, EntryState& state, AppContext& context, QObject* parent)
    : QObject(parent)
    , m_ui(ui)
    , m_state(state)
    , m_context(context)
{
    // Every loop over Field here relies on the values from Ind_A to Valide_A being contiguous and
    // each mapped by widget().
    for (int f = int(Field::Ind_A); f <= int(Field::Valide_A); ++f)
        watch(widget(Field(f)), Field(f));
    // A key typed into the field, or an entry picked from its list, is the operator's
    // choice; the program's own changes of the text are neither.
    const auto chosenBy = [this](QComboBox* combo, bool& chosen) {
        // textEdited and activated fire only on the operator's actions, never on setText or
        // setCurrentIndex, so pick and offer leave the flags false. The captured flag is a member
        // and lives as long as this object, which is the connections' context.
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [&chosen] { chosen = true; });
        connect(combo, &QComboBox::activated, this, [&chosen] { chosen = true; });
    };
    chosenBy(m_ui.Bande_A, m_bandChosen);
    chosenBy(m_ui.Mode_A, m_modeChosen);
    describeFields();
}

// Keys reach the control that holds the focus. An editable combo box keeps the focus
// itself and hands each key to its line edit by a direct call, so it is the combo box that
// is watched, never its line edit.
void EntryChain::watch(QWidget* control, Field field)
{
    // Installing the filter is what routes the control's events to eventFilter. A control watched
    // twice keeps only its last field.
    m_fields[control] = field;
    control->installEventFilter(this);
}

QWidget* EntryChain::widget(Field field) const
{
    switch (field) {
    case Field::Ind_A:
        return m_ui.Ind_A;
    case Field::Ref_A:
        return m_ui.Ref_A;
    case Field::Num_A:
        return m_ui.Num_A;
    case Field::Date_A:
        return m_ui.Date_A;
    case Field::Heure_A:
        return m_ui.Heure_A;
    case Field::Mode_A:
        return m_ui.Mode_A;
    case Field::Bande_A:
        return m_ui.Bande_A;
    case Field::RST_A:
        return m_ui.RST_A;
    case Field::RST_B:
        return m_ui.RST_B;
    case Field::Rem_A:
        return m_ui.Rem_A;
    case Field::QSL_A:
        return m_ui.QSL_A;
    case Field::QSLE_A:
        return m_ui.QSLE_A;
    case Field::Valide_A:
        return m_ui.Valide_A;
    }
    return nullptr;
}

QString EntryChain::text(Field field) const
{
    const QLineEdit* edit = lineEditOf(widget(field));
    return edit ? edit->text() : QString();
}

std::string EntryChain::bytes(Field field) const
{
    return codec::toFileBytes(text(field));
}

bool EntryChain::eventFilter(QObject* watched, QEvent* event)
{
    // Events of controls not watched here go to the default filter.
    const auto found = m_fields.find(watched);
    if (found == m_fields.end())
        return QObject::eventFilter(watched, event);
    // The field the operator moves to, by Enter, click or Tab, is the one that waits.
    if (event->type() == QEvent::FocusIn)
        markWaiting(found->second);
    // Returning false lets the control handle every event but a key press too, focus events
    // included.
    if (event->type() != QEvent::KeyPress)
        return false;
    // The save button takes its Enter itself, as every button of the window does.
    if (found->second == Field::Valide_A)
        return false;
    return filterKey(found->second, static_cast<QKeyEvent*>(event));
}

// True when the key was handled here and must not reach the field.
bool EntryChain::filterKey(Field field, QKeyEvent* event)
{
    // Emitted for every key pressed in the callsign, Enter and shortcuts included. It is up to the
    // receiver to tell whether a station already exists.
    if (field == Field::Ind_A)
        emit stationWanted();
    // Enter never reaches the field. Ctrl+Enter enters and may save, plain Enter only enters.
    if (isEnter(event)) {
        if (event->modifiers() & Qt::ControlModifier)
            enterAndSave(field);
        else
            enter(field);
        return true;
    }
    // A key held with Ctrl or Alt is a shortcut (select all, a menu), not a character.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Only single characters are handled further; keys with no text or several characters at once
    // reach the field unchanged.
    QLineEdit* edit = lineEditOf(widget(field));
    const QString typed = event->text();
    if (!edit || typed.size() != 1)
        return false;
    const std::string current = codec::toFileBytes(edit->text());
    // Backspace always reaches the field. When the core says so, the cursor is first moved to the
    // end without selecting, so the last character is the one erased.
    if (event->key() == Qt::Key_Backspace) {
        if (entry::backspaceGoesToEnd(field, current, m_state.separatorsOn()))
            edit->end(false);
        return false;
    }
    // Control characters and DEL pass straight to the field.
    if (typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7F)
        return false;
    // Characters beyond ASCII are never changed; they only count as "not a digit".
    const char original = typed.at(0).unicode() < 0x80 ? char(typed.at(0).unicode()) : '\x80';
    const entry::KeyEffect effect =
        entry::keyEffect(field, original, current, m_state.separatorsOn());
    if (effect.warnNotDigit)
        inform(TextId::DigitsOnly);
    // The separator is appended before the character arrives, and the cursor is set at the end so
    // the character follows it.
    if (!effect.separatorFirst.empty()) {
        edit->setText(edit->text() + QString::fromLatin1(effect.separatorFirst));
        edit->end(false);
    }
    // When the core keeps the character, the original key event goes on to the field; otherwise
    // the replacement is inserted and the event is swallowed.
    if (effect.character == original)
        return false;
    edit->insert(QString(QChar(effect.character)));
    return true;
}

void EntryChain::inform(TextId id, std::string_view detail)
{
    // The localised text comes first, then `detail`, with nothing between them.
    m_context.prompt.inform(std::string(zuz::text(id, m_state.language())) + std::string(detail));
}

bool EntryChain::enter(Field field)
{
    // A refused field keeps the focus and its colour; its message is remembered for screen readers
    // and shown.
    if (const auto refusal = entry::refusalOnEnter(field, bytes(field))) {
        markRefused(field, *refusal);
        inform(*refusal);
        return false;
    }
    switch (field) {
    case Field::Ind_A:
        emit callsignConfirmed(bytes(field));
        break;
    case Field::Num_A:
        // The number is handled whole by referenceAccepted, which advances by itself, so the
        // common advance below is skipped.
        return referenceAccepted();
    case Field::Mode_A:
        storeListIndex(field);
        // The reports are preset for a new contact only, so a contact opened for modification
        // keeps its own.
        if (!m_state.editMode())
            presetReports();
        refreshSiteAlert();
        break;
    case Field::Bande_A:
        storeListIndex(field);
        refreshSiteAlert();
        break;
    default:
        break;
    }
    // The core chooses the next field from the edit and real-time modes.
    advance(field, entry::nextField(field, m_state.editMode(), m_state.realTimeMode()));
    return true;
}

// Ctrl+Enter: the field's own Enter, then the save once the callsign and the reference
// are confirmed (a contact opened for modification holds them). Before that it is Enter.
void EntryChain::enterAndSave(Field field)
{
    // The save is asked for only when the field's own Enter passed.
    if (enter(field) && (m_referenceConfirmed || m_state.editMode()))
        emit saveWanted();
}

void EntryChain::advance(Field from, Field to)
{
    // Leaving a field by Enter forgets its earlier refusal before it is painted as passed.
    markRefused(from, std::nullopt);
    setFieldColour(widget(from), PassedFieldColour);
    focusWaiting(to);
}

void EntryChain::focusWaiting(Field field)
{
    QWidget* control = widget(field);
    // Enabled first, since a disabled widget does not take the focus.
    control->setEnabled(true);
    markWaiting(field);
    control->setFocus();
}

// Only the field that waits for input is green: any other green one turns back to the
// colour of a field passed (the save button to its own).
void EntryChain::markWaiting(std::optional<Field> waiting)
{
    // With `waiting` nullopt no field matches, so every green field goes back to the passed
    // colour, or to no colour for the save button.
    for (int f = int(Field::Ind_A); f <= int(Field::Valide_A); ++f) {
        QWidget* control = widget(Field(f));
        if (Field(f) == waiting)
            setFieldColour(control, WaitingFieldColour);
        else if (fieldColour(control) == WaitingFieldColour && Field(f) == Field::Valide_A)
            clearFieldColour(control);
        else if (fieldColour(control) == WaitingFieldColour)
            setFieldColour(control, PassedFieldColour);
    }
}

bool EntryChain::acceptsEveryField()
{
    // The core checks the fields in its own order and reports only the first refusal.
    const auto refusal = entry::firstRefusal([this](Field field) { return bytes(field); });
    if (!refusal)
        return true;
    markRefused(refusal->field, refusal->message);
    inform(refusal->message);
    focusWaiting(refusal->field);
    return false;
}

bool EntryChain::referenceAccepted()
{
    // Cleared before the lookup, so a reference entered again that is no longer in the log loses
    // the repeat mark.
    m_siteAlreadyContacted = false;
    // For example, Ref_A "ABC" and Num_A "0042" give "ABC-0042".
    const std::string reference = bytes(Field::Ref_A) + "-" + bytes(Field::Num_A);
    // A contact opened for modification is already in the log, so the lookup is skipped.
    if (!m_state.editMode()) {
        const LogFile log = m_state.logFile();
        const ContactedSite earlier = log.FindContactedSite(reference);
        // Unread, the log cannot tell whether the site is new: the entry waits.
        if (earlier.logUnreadable) {
            m_context.prompt.inform(fileFailureMessage(TextId::LogUnreadable, log.path(),
                                                       earlier.logUnreadable, m_state.language()));
            return false;
        }
        // A date present means the reference was found among the logged contacts.
        if (earlier.date)
            alertSiteAlreadyContacted(earlier);
    }
    // An unknown reference leaves the site name empty; a known one is shown in upper case.
    const auto name = SiteList(m_context.programDirectory).Nom_Site_Par_Reference(reference);
    m_ui.Rem_A->setEnabled(true);
    m_ui.Rem_A->setText(codec::fromFileBytes(name.value_or("")).toUpper());

    const Field next = entry::nextField(Field::Num_A, m_state.editMode(), m_state.realTimeMode());
    // When the number leads straight to the mode, the date and time are stamped from the clock's
    // current UTC. Otherwise they are left as they are and only Ref_A is repainted.
    if (next == Field::Mode_A) {
        const DateTime utc = m_context.clock.utcNow();
        m_ui.Date_A->setText(QString::fromStdString(clocklabels::date(utc)));
        m_ui.Heure_A->setText(QString::fromStdString(clocklabels::hoursMinutes(utc)));
    } else {
        setFieldColour(m_ui.Ref_A, PassedFieldColour);
    }
    // Set before the signal, so a receiver that reacts to it already sees the reference confirmed.
    m_referenceConfirmed = true;
    emit referenceConfirmed(reference);
    advance(Field::Num_A, next);
    return true;
}

// Tells the operator the site is in the log, in the form the station chose: a message to
// answer, or a line that follows the band and the mode until the entry is cleared.
void EntryChain::alertSiteAlreadyContacted(const ContactedSite& earlier)
{
    // Set whatever the alert's form, so record() marks the contact as a repeat with '*'.
    m_siteAlreadyContacted = true;
    const std::string form =
        Settings(m_context.settings).text(setting::SiteAlertForm, m_state.stationCallsign());
    // In the message form the text is shown once and m_alertedSite stays empty, so no line follows
    // the band and mode.
    if (entry::alertFormOf(form) == entry::AlertForm::Window) {
        m_context.prompt.inform(entry::alreadyContactedText(
            earlier, bytes(Field::Bande_A), bytes(Field::Mode_A), m_state.language()));
        return;
    }
    // Kept so that each later change of band or mode (through enter or pick) rebuilds the line
    // with the new values.
    m_alertedSite = earlier;
    refreshSiteAlert();
}

void EntryChain::refreshSiteAlert()
{
    if (!m_alertedSite)
        return;
    emit siteAlertChanged(codec::fromUtf8(entry::alreadyContactedText(
        *m_alertedSite, bytes(Field::Bande_A), bytes(Field::Mode_A), m_state.language())));
}

void EntryChain::forgetSiteAlert()
{
    m_alertedSite.reset();
    emit siteAlertChanged({});
}

void EntryChain::describeFields()
{
    // The loop stops at QSLE_A, so the save button gets no description.
    for (int f = int(Field::Ind_A); f <= int(Field::QSLE_A); ++f)
        describe(Field(f));
}

void EntryChain::describe(Field field)
{
    const auto refused = m_refusals.find(field);
    const std::optional<TextId> refusal =
        refused == m_refusals.end() ? std::nullopt : std::optional(refused->second);
    widget(field)->setAccessibleDescription(
        codec::fromUtf8(entry::description(field, refusal, m_state.language())));
}

void EntryChain::markRefused(Field field, std::optional<TextId> refusal)
{
    // When there was no refusal to forget, the description is left as it is.
    if (refusal)
        m_refusals[field] = *refusal;
    else if (m_refusals.erase(field) == 0)
        return;
    describe(field);
}

void EntryChain::forgetRefusals()
{
    // Iterates over a copy, since markRefused erases from m_refusals and would invalidate the
    // loop's iterator.
    for (const auto& [field, message] : std::map(m_refusals))
        markRefused(field, std::nullopt);
}

void EntryChain::storeListIndex(Field field)
{
    // Meant only for Mode_A and Bande_A, which are combo boxes. Text typed that is not in the list
    // gives index -1, and -1 is stored as it is.
    auto* combo = static_cast<QComboBox*>(widget(field));
    const int index = combo->findText(combo->currentText(), Qt::MatchExactly);
    // The index is kept per station callsign, under Mode for the mode and Band for anything else.
    Settings(m_context.settings)
        .setIndex(field == Field::Mode_A ? setting::Mode : setting::Band, m_state.stationCallsign(),
                  index);
}

void EntryChain::presetReports()
{
    // For example, CW gives "599" in both reports, and any other mode gives "59".
    const QString report = m_ui.Mode_A->currentText() == QStringLiteral("CW")
                               ? QStringLiteral("599")
                               : QStringLiteral("59");
    m_ui.RST_A->setText(report);
    m_ui.RST_B->setText(report);
}

void EntryChain::pick(Field field, const QString& text)
{
    auto* combo = static_cast<QComboBox*>(widget(field));
    // An index of -1 leaves no item selected; setEditText then still shows `text`.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    combo->setEditText(text);
    storeListIndex(field);
    const auto isPreset = [](const QString& report) {
        return report == QStringLiteral("59") || report == QStringLiteral("599");
    };
    // The reports are preset again only when both still hold a preset. For example, going from CW
    // to another mode turns "599"/"599" into "59"/"59", while a typed "579" is kept.
    if (field == Field::Mode_A && !m_state.editMode() && isPreset(m_ui.RST_A->text()) &&
        isPreset(m_ui.RST_B->text()))
        presetReports();
    refreshSiteAlert();
}

void EntryChain::offerBand(const QString& band)
{
    // Once the operator has chosen, offers are ignored until the next reset.
    if (!m_bandChosen)
        offer(Field::Bande_A, band);
}

void EntryChain::offerMode(const QString& mode)
{
    if (!m_modeChosen)
        offer(Field::Mode_A, mode);
}

// A contact shown from the list disables the callsign; one opened for modification is in
// EditMode. Neither is a new contact, and neither takes an offer.
void EntryChain::offer(Field field, const QString& text)
{
    if (m_state.editMode() || !m_ui.Ind_A->isEnabled())
        return;
    // Picked only when the text differs, so an offer repeating the current value stores nothing
    // and refreshes no alert.
    if (static_cast<QComboBox*>(widget(field))->currentText() != text)
        pick(field, text);
}

void EntryChain::reset()
{
    // Band and mode are not cleared; the last ones stay for the next contact.
    for (QLineEdit* field : {m_ui.Ref_A, m_ui.Num_A, m_ui.Date_A, m_ui.Heure_A, m_ui.Rem_A})
        field->clear();
    // The reports follow the mode still shown.
    presetReports();
    m_ui.QSL_A->setChecked(false);
    m_ui.QSLE_A->setChecked(false);
    for (int f = int(Field::Ref_A); f <= int(Field::QSLE_A); ++f) {
        widget(Field(f))->setEnabled(false);
        setFieldColour(widget(Field(f)), PassedFieldColour);
    }
    // The callsign is cleared last; focusWaiting enables it and paints it green.
    m_ui.Ind_A->clear();
    focusWaiting(Field::Ind_A);
    // Cleared so that the next contact takes offers again and Ctrl+Enter waits for a new
    // reference.
    m_referenceConfirmed = false;
    m_bandChosen = false;
    m_modeChosen = false;
    m_siteAlreadyContacted = false;
    forgetRefusals();
    forgetSiteAlert();
    // Emitted only after every field and flag is back to its start state.
    emit entryReplaced();
}

void EntryChain::show(const ListLine& line, bool editable)
{
    const Reference reference = Reference::split(columns::trimBlanks(line.reference()));
    m_ui.Ind_A->setText(fromBytes(line.callsign()));
    m_ui.Ref_A->setText(fromBytes(reference.prefix));
    m_ui.Num_A->setText(fromBytes(reference.number));
    m_ui.Date_A->setText(fromBytes(line.date()));
    m_ui.Heure_A->setText(fromBytes(line.time()));
    m_ui.Mode_A->setEditText(fromBytes(line.mode()));
    m_ui.Bande_A->setEditText(fromBytes(line.band()));
    m_ui.RST_A->setText(fromBytes(line.rstReceived()));
    m_ui.RST_B->setText(fromBytes(line.rstSent()));
    m_ui.Rem_A->setText(fromBytes(line.siteName()));
    // A '*' in the list line's QSL columns means checked.
    m_ui.QSL_A->setChecked(line.qslReceived() == '*');
    m_ui.QSLE_A->setChecked(line.qslSent() == '*');
    // A line opened for modification gets every field enabled and the callsign waiting. A line
    // only shown has no waiting field and a disabled callsign, which offer() reads as "not a new
    // contact".
    if (editable) {
        for (int f = int(Field::Ref_A); f <= int(Field::QSLE_A); ++f)
            widget(Field(f))->setEnabled(true);
        focusWaiting(Field::Ind_A);
    } else {
        markWaiting(std::nullopt);
        m_ui.Ind_A->setEnabled(false);
    }
    m_referenceConfirmed = false;
    forgetRefusals();
    forgetSiteAlert();
    emit entryReplaced();
}

QsoRecord EntryChain::record() const
{
    QsoRecord r;
    r.callsign = bytes(Field::Ind_A);
    r.reference = bytes(Field::Ref_A) + "-" + bytes(Field::Num_A);
    // '*' when referenceAccepted found the site already in the log.
    r.repeatMark = m_siteAlreadyContacted ? '*' : ' ';
    r.date = bytes(Field::Date_A);
    r.time = bytes(Field::Heure_A);
    r.mode = bytes(Field::Mode_A);
    r.band = bytes(Field::Bande_A);
    r.rstReceived = bytes(Field::RST_A);
    r.rstSent = bytes(Field::RST_B);
    r.siteName = bytes(Field::Rem_A);
    r.qslReceived = m_ui.QSL_A->isChecked() ? '*' : ' ';
    r.qslSent = m_ui.QSLE_A->isChecked() ? '*' : ' ';
    return r;
}

void EntryChain::startContact(const QString& callsign, const QString& reference)
{
    // Emitted before the fields are filled, as the first key typed into the callsign would.
    emit stationWanted(); // as the first key typed into the callsign would
    const Reference parts = Reference::split(codec::toFileBytes(reference));
    m_ui.Ind_A->setText(callsign);
    // Each field is entered as if typed, and the chain stops at the first refusal. With an empty
    // reference it stops after the callsign, which has moved the focus on.
    if (!enter(Field::Ind_A) || reference.isEmpty())
        return;
    m_ui.Ref_A->setText(fromBytes(parts.prefix));
    if (!enter(Field::Ref_A))
        return;
    m_ui.Num_A->setText(fromBytes(parts.number));
    // This enter runs referenceAccepted, which can still stop on an unreadable log.
    enter(Field::Num_A);
}

void EntryChain::presetBandAndMode(const QString& band, const QString& mode)
{
    for (auto [combo, text] : {std::pair{m_ui.Bande_A, band}, std::pair{m_ui.Mode_A, mode}}) {
        // An empty or unknown text gives -1 and leaves its combo box as it is. Nothing is stored
        // until the operator presses Enter.
        const int index = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly);
        if (index >= 0)
            combo->setCurrentIndex(index);
    }
}

} // namespace zuz

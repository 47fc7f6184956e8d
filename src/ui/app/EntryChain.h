#pragma once

#include "core/entry/EntryRules.h"
#include "core/log/ListLine.h"
#include "core/log/LogFile.h"
#include "core/log/QsoRecord.h"
#include "ui/common/AppContext.h"
#include "ui/common/EntryState.h"
#include "ui/entry/BandAndModeOffer.h"

#include <QObject>

#include <map>
#include <optional>
#include <string>

class QKeyEvent;
class QWidget;

namespace zuz {

struct MainForm;

// The entry fields of the main window as a chain: keys filtered as typed, each field
// checked when Enter leaves it, the next one enabled and focused, the colours telling
// which field waits. The rules themselves are the core's.
class EntryChain final : public QObject, public BandAndModeOffer {
    Q_OBJECT

public:
    EntryChain(MainForm& ui, EntryState& state, AppContext& context, QObject* parent);

    // Every field back to its start state: only the callsign waits, empty.
    void reset();

    // Fills the fields from a list line; `editable` enables them all for modification.
    void show(const ListLine& line, bool editable);

    // Applies the Enter checks of every field before a save: the first field refused shows
    // its message and takes the focus. True when every field passes.
    bool acceptsEveryField();

    // The contact as typed, as a log record.
    QsoRecord record() const;

    // Begins a contact from its callsign and reference (a spot's): each of `Ind_A`, `Ref_A`
    // and `Num_A` filled and passed with Enter as if typed, so the same checks run and the
    // focus ends where the operator goes on, or on the first field refused, its message
    // shown. Without a reference the focus waits in `Ref_A`.
    void startContact(const QString& callsign, const QString& reference);
    // Selects a band and a mode given for a new contact in their lists; an empty or
    // unknown one leaves its field as it is. The operator confirms them with Enter.
    void presetBandAndMode(const QString& band, const QString& mode);
    // Shows `text` in the mode or the band as if the operator had picked it from its list:
    // the index is stored and, for a new contact's mode, the reports are preset unless the
    // operator has typed his own.
    void pick(entry::Field field, const QString& text);

    // Tells screen readers each field's rule in the operator's language, and why a field
    // was refused until it is accepted: colour is not the only sign of a field's state.
    void describeFields();

    void offerBand(const QString& band) override;
    void offerMode(const QString& mode) override;

signals:
    // A key was typed into the callsign while no station exists: the station must be
    // asked for before the key goes on.
    void stationWanted();
    // Ctrl+Enter in a field: its own Enter passed, the callsign and the reference
    // confirmed, the contact is to be saved as by the save button.
    void saveWanted();
    // Enter accepted the callsign, or the reference (prefix, "-", number); in the log's
    // code page.
    void callsignConfirmed(const std::string& callsign);
    void referenceConfirmed(const std::string& reference);
    // The fields were emptied, or filled from a logged contact.
    void entryReplaced();
    // The line that tells the site is already in the log, with this contact's band and
    // mode, when the station wants it as a line rather than a message; empty for none.
    void siteAlertChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* control, entry::Field field);
    bool filterKey(entry::Field field, QKeyEvent* event);
    // False when the field refused its text (or the log could not be read).
    bool enter(entry::Field field);
    void enterAndSave(entry::Field field);
    // A message in the operator's language, followed by `detail`.
    void inform(TextId id, std::string_view detail = {});
    void advance(entry::Field from, entry::Field to);
    void focusWaiting(entry::Field field);
    void markWaiting(std::optional<entry::Field> field);
    bool referenceAccepted();
    void alertSiteAlreadyContacted(const ContactedSite& earlier);
    void refreshSiteAlert();
    void forgetSiteAlert();
    void offer(entry::Field field, const QString& text);
    void storeListIndex(entry::Field field);
    void presetReports();
    // Keeps the message that refused `field`, or forgets it (nullopt), and says so.
    void markRefused(entry::Field field, std::optional<TextId> refusal);
    void forgetRefusals();
    void describe(entry::Field field);
    QWidget* widget(entry::Field field) const;
    QString text(entry::Field field) const;
    std::string bytes(entry::Field field) const;

    MainForm& m_ui;
    EntryState& m_state;
    AppContext& m_context;
    std::map<QObject*, entry::Field> m_fields;
    bool m_siteAlreadyContacted = false;
    // The site's earlier contacts, while the line tells of them.
    std::optional<ContactedSite> m_alertedSite;
    // The reference was accepted since the last reset: Ctrl+Enter may save.
    bool m_referenceConfirmed = false;
    // The operator typed into the band or the mode, or picked from its list, since the
    // last reset: an offer leaves that field alone.
    bool m_bandChosen = false;
    bool m_modeChosen = false;
    // The fields whose text Enter refused, with the message, until they are accepted.
    std::map<entry::Field, TextId> m_refusals;
};

} // namespace zuz

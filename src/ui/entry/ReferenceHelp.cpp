#include "ui/entry/ReferenceHelp.h"

#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNotice.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>

#include <system_error>

namespace zuz {

ReferenceHelp::ReferenceHelp(QLineEdit* prefix, QLineEdit* number, QLabel* preview,
                             const std::filesystem::path& programDirectory, QObject* parent)
    : QObject(parent)
    , m_prefix(prefix)
    , m_number(number)
    , m_preview(preview)
    , m_list(programDirectory)
{
    m_prefixes = new QStringListModel(this);
    m_completer = new QCompleter(m_prefixes, this);
    // The field turns typed letters into capitals, as the list writes its prefixes.
    m_completer->setCaseSensitivity(Qt::CaseSensitive);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_prefix->setCompleter(m_completer);
    // Installed after the completer's own filter, so it sees the pop-up's keys first.
    m_completer->popup()->installEventFilter(this);
    m_prefix->installEventFilter(this);
    m_number->installEventFilter(this);
    connect(m_number, &QLineEdit::textChanged, this, &ReferenceHelp::showName);
}

bool ReferenceHelp::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // Escape closes the open list and nothing else: it is no shortcut (clearing the entry)
    // while the list is open.
    if (type == QEvent::ShortcutOverride && m_completer->popup()->isVisible() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (watched == m_completer->popup() && type == QEvent::KeyPress)
        return passOnFromPopup(static_cast<QKeyEvent*>(event));
    if ((watched == m_prefix || watched == m_number) && type == QEvent::FocusIn)
        readListIfChanged();
    // A pop-up list that opens takes the focus away for a while; leaving the prefix
    // otherwise (Enter accepted it, a click elsewhere) closes its list.
    if (type == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
        return false;
    if (watched == m_prefix && type == QEvent::FocusOut)
        m_completer->popup()->hide();
    if (watched == m_number && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        showName();
    return false;
}

// While the pop-up list is open the window system gives it the keys. It keeps those that
// move in it, Tab and Escape, which close it; any other key goes on to the prefix field
// through the field's own filters, as a key typed there does: letters become capitals, and
// Enter checks the prefix (the one chosen in the list, which the field already shows).
bool ReferenceHelp::passOnFromPopup(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_completer->popup()->hide();
        break;
    default:
        break;
    }
    QCoreApplication::sendEvent(m_prefix, key);
    return true;
}

void ReferenceHelp::readListIfChanged()
{
    std::error_code error;
    Stamp stamp;
    stamp.size = std::filesystem::file_size(m_list.path(), error);
    if (!error)
        stamp.changed = std::filesystem::last_write_time(m_list.path(), error);
    if (error)
        stamp = {};
    if (m_read == stamp)
        return;
    m_index = SiteIndex(m_list);
    m_read = stamp;
    QStringList prefixes;
    for (const std::string& prefix : m_index.prefixes())
        prefixes << codec::fromFileBytes(prefix);
    m_prefixes->setStringList(prefixes);
}

void ReferenceHelp::setLanguage(Language language)
{
    m_language = language;
    showName();
}

void ReferenceHelp::referenceConfirmed(const std::string& reference)
{
    readListIfChanged();
    m_confirmedMissing = !m_index.name(reference);
    showName();
}

void ReferenceHelp::entryReplaced()
{
    m_confirmedMissing = false;
    showName();
}

// The name of the reference the two fields make while the number has the focus, or that
// the list lacks it once the number is whole; afterwards, that the accepted one is missing.
void ReferenceHelp::showName()
{
    showPreview(shownName());
}

QString ReferenceHelp::shownName() const
{
    if (!m_number->hasFocus())
        return m_confirmedMissing ? missingFromList() : QString();
    const auto name = m_index.name(codec::toFileBytes(m_prefix->text() + u'-' + m_number->text()));
    if (name)
        return codec::fromFileBytes(*name).toUpper();
    return m_number->text().size() == 4 ? missingFromList() : QString();
}

// A new name, or the news that the list lacks the site, is told to a screen reader too: the
// operator hears it while typing the number.
void ReferenceHelp::showPreview(const QString& text)
{
    if (text == m_preview->text())
        return;
    m_preview->setText(text);
    accessible::announce(m_preview);
}

QString ReferenceHelp::missingFromList() const
{
    return codec::fromUtf8(text(TextId::SiteNotInList, m_language));
}

} // namespace zuz

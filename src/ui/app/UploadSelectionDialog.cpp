/*
 * Builds a modal dialog with two line edits, a date from which and a site reference, and turns
 * what is typed into a StandardAdifExport::Selection. The static ask runs the dialog and returns
 * the selection only when it was accepted. Before closing, accept asks the selection for a
 * refusal. If there is one, the operator is told through the UserPrompt, the dialog stays open,
 * and the focus returns to the faulty field with its text selected.
 */
#include "ui/app/UploadSelectionDialog.h"

#include "core/texts/Texts.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CapitalLetters.h"
#include "ui/common/NamedControls.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace zuz {
namespace {

// A blank or all-space field gives nullopt, which leaves that criterion out of the selection;
// anything else is trimmed and passed through codec::toFileBytes.
std::optional<std::string> fieldValue(const QLineEdit* field)
{
    const QString typed = field->text().trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    return codec::toFileBytes(typed);
}

} // namespace

UploadSelectionDialog::UploadSelectionDialog(Language language, UserPrompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
    , m_prompt(prompt)
{
    setObjectName(QStringLiteral("Selection_Envoi"));
    setWindowTitle(codec::fromUtf8(text(TextId::Mnu_Export_ADIF_Standard, language)));
    auto* layout = new QFormLayout(this);
    m_since = named(new QLineEdit(this), "Depuis");
    // Eight characters is exactly the DD/MM/YY form, so the field cannot hold more than one such
    // date.
    m_since->setMaxLength(8);
    m_reference = named(new QLineEdit(this), "Reference");
    m_reference->setMaxLength(10);
    CapitalLetters::install(m_reference);
    layout->addRow(codec::fromUtf8(text(TextId::UploadSince, language)), m_since);
    layout->addRow(codec::fromUtf8(text(TextId::UploadReference, language)), m_reference);
    // QFormLayout::addRow with a string creates a label and sets its buddy, so accessible names
    // can only be given after both rows exist.
    accessible::nameAfterBuddies(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

StandardAdifExport::Selection UploadSelectionDialog::selection() const
{
    return {fieldValue(m_since), fieldValue(m_reference)};
}

void UploadSelectionDialog::accept()
{
    const auto chosen = selection();
    const auto refusal = chosen.refusal();
    if (!refusal) {
        QDialog::accept();
        return;
    }
    // Any fault other than Reference sends the focus to the date field.
    m_prompt.inform(std::string(text(*refusal, m_language)));
    QLineEdit* field =
        chosen.fault() == StandardAdifExport::Selection::Fault::Reference ? m_reference : m_since;
    field->setFocus();
    field->selectAll();
}

std::optional<StandardAdifExport::Selection>
UploadSelectionDialog::ask(Language language, UserPrompt& prompt, QWidget* parent)
{
    UploadSelectionDialog dialog(language, prompt, parent);
    // The dialog lives on the stack, so the selection must be read after exec returns and before
    // the function ends.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selection();
}

} // namespace zuz

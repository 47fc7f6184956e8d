#pragma once

#include "core/adif/StandardAdifExport.h"
#include "core/services/UserPrompt.h"
#include "core/texts/Language.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace zuz {

// Asks which contacts go into a standard ADIF file for an upload: those from a date
// (DD/MM/YY) and/or of one site; both empty selects the whole log. OK on a field that is
// not well formed says what is wrong and leaves the dialog open on that field, with what
// was typed.
class UploadSelectionDialog final : public QDialog {
    Q_OBJECT

public:
    UploadSelectionDialog(Language language, UserPrompt& prompt, QWidget* parent);

    // The selection as typed, blanks around each field removed.
    StandardAdifExport::Selection selection() const;

    // Shows the dialog; the selection, or nullopt when the operator cancels.
    static std::optional<StandardAdifExport::Selection> ask(Language language, UserPrompt& prompt,
                                                            QWidget* parent);

    void accept() override;

private:
    Language m_language;
    UserPrompt& m_prompt;
    QLineEdit* m_since = nullptr;
    QLineEdit* m_reference = nullptr;
};

} // namespace zuz

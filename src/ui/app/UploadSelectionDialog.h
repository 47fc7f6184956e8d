#pragma once

#include "adif/StandardAdifExport.h"
#include "texts/Language.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace zuz {

// Asks which contacts go into a standard ADIF file for an upload: those from a date
// (DD/MM/YY) and/or of one site; both empty selects the whole log. The fields keep what is
// typed; the export checks it and says what is wrong.
class UploadSelectionDialog final : public QDialog {
    Q_OBJECT

public:
    UploadSelectionDialog(Language language, QWidget* parent);

    // The selection as typed, blanks around each field removed.
    StandardAdifExport::Selection selection() const;

    // Shows the dialog; the selection, or nullopt when the operator cancels.
    static std::optional<StandardAdifExport::Selection> ask(Language language, QWidget* parent);

private:
    QLineEdit* m_since = nullptr;
    QLineEdit* m_reference = nullptr;
};

} // namespace zuz

#pragma once

#include <QObject>

class QWidget;

namespace zuz {

// Turns the small letters a to z typed into a field into capitals as they are typed;
// every other key, accented letters included, passes unchanged. Text put into the field
// by the program (a band chosen from a list) stays as it is.
class CapitalLetters final : public QObject {
    Q_OBJECT

public:
    // Installs the behaviour on `field`, a line edit or an editable combo box (which
    // takes the keys of its own line edit); it lives as long as the field.
    static void install(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace zuz

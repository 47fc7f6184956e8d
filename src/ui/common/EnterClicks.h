#pragma once

#include <QObject>

class QPushButton;

namespace zuz {

// Lets a push button take Return and Enter as a click. Outside dialogs Qt's buttons
// answer only Space, and the operators end every step with Enter.
class EnterClicks final : public QObject {
    Q_OBJECT

public:
    // Installs the behaviour on `button`; it lives as long as the button.
    static void install(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace zuz

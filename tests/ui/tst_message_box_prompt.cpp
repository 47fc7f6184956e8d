// The program's message boxes: which answer a key gives, and what a screen reader is told.

#include "support/UserInput.h"
#include "ui/common/MessageBoxPrompt.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace zuz;
using Answer = UserPrompt::Answer;
namespace keyboard = test::keyboard;

// Each test opens a real modal box through MessageBoxPrompt and reaches it from a zero-delay
// timer, which fires inside the box's own event loop.
class MessageBoxPromptTest : public QObject {
    Q_OBJECT

private slots:
    void keyAnswersTheQuestion_data()
    {
        QTest::addColumn<Answer>("byDefault");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answer");
        // Enter picks the default answer, so the default decides the result; Escape must give
        // false whatever the default.
        QTest::newRow("Enter, default Yes") << Answer::Yes << int(Qt::Key_Return) << true;
        QTest::newRow("Enter, default No") << Answer::No << int(Qt::Key_Return) << false;
        QTest::newRow("Escape, default Yes") << Answer::Yes << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape, default No") << Answer::No << int(Qt::Key_Escape) << false;
    }

    void keyAnswersTheQuestion()
    {
        QFETCH(Answer, byDefault);
        QFETCH(int, key);
        QFETCH(bool, answer);
        // Set inside the timer so the box's default can be checked after it closes; NoButton fails
        // the comparison if the box was never found.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        bool keyPressed = false;
        // The box runs its own event loop: the operator answers from inside it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without an active box, keyPressed stays false and the QVERIFY below fails.
            if (!box || !QTest::qWaitForWindowActive(box))
                return;
            defaultButton = box->standardButton(box->defaultButton());
            // The key goes to the default button; in the row "Enter, default No" the expected
            // answer is false.
            keyPressed = keyboard::press(box->defaultButton(), Qt::Key(key));
            // A failed key press still rejects the box, so confirm returns and the test can report
            // the failure.
            if (!keyPressed)
                box->reject();
        });
        MessageBoxPrompt prompt;
        const bool given = prompt.confirm("Voulez vous Supprimer ce QSO ?", byDefault);
        QVERIFY(keyPressed);
        // Answer::No must make No the default button; any other answer must make it Yes.
        QCOMPARE(defaultButton, byDefault == Answer::No ? QMessageBox::No : QMessageBox::Yes);
        QCOMPARE(given, answer);
    }

    // A screen reader announces an alert with its name and description, and reads its text.
    void message_isAnAlertCarryingItsText()
    {
        const QString message = QStringLiteral("Site deja contacté le 01/06/15");
        QAccessible::Role role = QAccessible::NoRole;
        QString description;
        QStringList childNames;
        // Reads the accessibility tree while the box is open, then accepts it so inform returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
            role = alert->role();
            description = alert->text(QAccessible::Description);
            // The message may sit on any child, so every child's name is kept and joined with '|'
            // in the failure message.
            for (int i = 0; i < alert->childCount(); ++i)
                childNames << alert->child(i)->text(QAccessible::Name);
            box->accept();
        });
        MessageBoxPrompt().inform(message.toStdString());
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(description, message);
        QVERIFY2(childNames.contains(message), qPrintable(childNames.join(u'|')));
    }
};

QTEST_MAIN(MessageBoxPromptTest)
#include "tst_message_box_prompt.moc"

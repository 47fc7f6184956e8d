#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zuz::test {

// Keys and clicks as an operator gives them.
//
// Keys are sent as a keyboard sends them: to the widget that holds the application's focus.
// Every call first checks that the focus is on the control the operator expects and, when
// it is not, says where it is and sends nothing; so no test can type into a widget that a
// keyboard never reaches (the line edit inside an editable combo box, say). Use them as
// QVERIFY(keyboard::type(field, "F4ABC")).
namespace keyboard {

inline QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : u' ' + name);
}

// True when `expected` holds the application's focus; otherwise warns where it is.
[[nodiscard]] inline bool focusIsOn(const QWidget* expected)
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == expected && expected)
        return true;
    qWarning("the focus is on %s, not on %s", qPrintable(describe(focus)),
             qPrintable(describe(expected)));
    return false;
}

// Types `text` key by key into `expected`, which must hold the focus. The events the keys
// caused are then handled, as between an operator's keys: a pop-up list that a key opened
// (a completion) is then open as on a desktop.
[[nodiscard]] inline bool type(const QWidget* expected, const QString& text)
{
    if (!focusIsOn(expected))
        return false;
    QTest::keyClicks(QApplication::focusWidget(), text);
    QCoreApplication::processEvents();
    return true;
}

// Presses one key (Enter by default) in `expected`, which must hold the focus.
[[nodiscard]] inline bool press(const QWidget* expected, Qt::Key key = Qt::Key_Return,
                                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!focusIsOn(expected))
        return false;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return true;
}

// Keys as the window system delivers them: to the window of `expected` (which must hold
// the focus), which hands them to a pop-up list it has open (a completion) before its focus
// widget, and tries its shortcuts first. For the keys that reach an open pop-up list.
[[nodiscard]] inline bool pressThroughWindow(const QWidget* expected, Qt::Key key,
                                             Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!focusIsOn(expected))
        return false;
    QTest::keyClick(expected->window()->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
    return true;
}

[[nodiscard]] inline bool typeThroughWindow(const QWidget* expected, const QString& text)
{
    for (const QChar c : text) {
        if (!focusIsOn(expected))
            return false;
        QTest::keyClick(expected->window()->windowHandle(), c.toLatin1());
        QCoreApplication::processEvents();
    }
    return true;
}

// Moves the focus to `target` with Tab, as an operator does; false when Tab never gets
// there.
[[nodiscard]] inline bool tabTo(const QWidget* target)
{
    for (int step = 0; step < 50 && QApplication::focusWidget() != target; ++step) {
        if (!QApplication::focusWidget())
            break;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return focusIsOn(target);
}

// Waits until `window` is the application's active window, whose focus widget takes the
// keys. (QTest::qWaitForWindowActive also counts a dialog whose parent is active.)
[[nodiscard]] inline bool waitActive(const QWidget* window)
{
    if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return true;
    qWarning("%s did not become the active window", qPrintable(describe(window)));
    return false;
}

// Shows `window` and makes it the active window.
[[nodiscard]] inline bool showActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return waitActive(window);
}

// Selects what `expected` holds (Ctrl+A), types `text` over it and presses Enter.
[[nodiscard]] inline bool replaceAndEnter(const QWidget* expected, const QString& text)
{
    return press(expected, Qt::Key_A, Qt::ControlModifier) && type(expected, text) &&
           press(expected);
}

} // namespace keyboard

// Clicks go through the window system, as the platform delivers them: a double click is a
// press, a release and a second press soon after, which the application turns into a
// double click, so a view sees the first press before it.
namespace mouse {

inline void click(QWidget* widget, QPoint position)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, position));
}

inline void doubleClick(QWidget* widget, QPoint position)
{
    QWidget* window = widget->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, position));
}

} // namespace mouse
} // namespace zuz::test

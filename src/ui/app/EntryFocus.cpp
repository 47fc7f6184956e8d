#include "ui/app/EntryFocus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zuz {

EntryFocus::EntryFocus(QMainWindow* window, std::vector<QWidget*> fields, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_fields(std::move(fields))
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { remember(now); });
    // A menu says it was triggered once its command has run (a modal window it opened is
    // closed by then); the menu bar has settled its state once the event is over.
    for (QMenu* menu : m_window->findChildren<QMenu*>())
        connect(menu, &QMenu::triggered, this,
                [this] { QTimer::singleShot(0, this, &EntryFocus::restore); });
}

void EntryFocus::remember(QWidget* now)
{
    if (std::find(m_fields.begin(), m_fields.end(), now) != m_fields.end())
        m_last = now;
}

void EntryFocus::returnWhenClosed(QWidget* secondary)
{
    connect(secondary, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &EntryFocus::returnToEntry); });
}

void EntryFocus::returnToEntry()
{
    // Another of the program's windows the operator moved to keeps the keys.
    const QWidget* active = QApplication::activeWindow();
    if (active && active != m_window)
        return;
    m_window->activateWindow();
    restore();
}

void EntryFocus::restore()
{
    const QWidget* focus = m_window->focusWidget();
    const bool focusHeld =
        focus && focus != m_window->menuBar() && focus->isEnabled() && focus->isVisible();
    if (focusHeld)
        return;
    if (QWidget* field = target())
        field->setFocus(Qt::OtherFocusReason);
}

QWidget* EntryFocus::target() const
{
    const auto open = [](const QWidget* field) {
        return field && field->isEnabled() && field->isVisible();
    };
    if (open(m_last))
        return m_last;
    return open(m_fields.front()) ? m_fields.front() : nullptr;
}

} // namespace zuz

/*
 * Binds two menu actions to a stored yes/no setting. load ticks the action matching the value
 * read, and triggering either action ticks it and writes its value at once.
 */
#include "ui/common/MenuOption.h"

#include <QAction>

#include <utility>

namespace zuz {

MenuOption::MenuOption(QAction* on, QAction* off, Read read, Write write, QObject* parent)
    : QObject(parent)
    , m_on(on)
    , m_off(off)
    , m_read(std::move(read))
    , m_write(std::move(write))
{
    connect(m_on, &QAction::triggered, this, [this] { choose(true); });
    connect(m_off, &QAction::triggered, this, [this] { choose(false); });
}

void MenuOption::load()
{
    (m_read() ? m_on : m_off)->setChecked(true);
}

bool MenuOption::isOn() const
{
    // The tick, not the setting, is read, so the value follows the last load or choice.
    return m_on->isChecked();
}

void MenuOption::choose(bool on)
{
    (on ? m_on : m_off)->setChecked(true);
    m_write(on);
}

} // namespace zuz

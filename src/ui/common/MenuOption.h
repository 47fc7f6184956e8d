#pragma once

#include <QObject>

#include <functional>

class QAction;

namespace zuz {

// An option of two values shown as two exclusive menu entries ("Oui" and "Non", say) and
// kept in a setting: the entry of the stored value is ticked when loaded, and a choice is
// stored at once. What uses the option reads the ticked entry, so a choice counts at once.
class MenuOption final : public QObject {
    Q_OBJECT

public:
    using Read = std::function<bool()>;
    using Write = std::function<void(bool)>;

    // `on` and `off` stand for the two values; `read` and `write` reach the setting.
    MenuOption(QAction* on, QAction* off, Read read, Write write, QObject* parent);

    // Ticks the entry the setting names (for the current station).
    void load();
    bool isOn() const;

private:
    void choose(bool on);

    QAction* m_on;
    QAction* m_off;
    Read m_read;
    Write m_write;
};

} // namespace zuz

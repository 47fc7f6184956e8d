#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QMainWindow;
class QWidget;

namespace zuz {

// Keeps the keyboard in the entry. A menu command that leaves the menu bar holding the
// keys (Escape out of a menu puts it into keyboard navigation, where the next letter opens
// another menu), or a secondary window that closes and leaves no window active, would let
// the operator's next keys go to a menu or nowhere: the keys go back to the entry field he
// was in, or to the callsign when that field is not open.
class EntryFocus final : public QObject {
    Q_OBJECT

public:
    // `fields` are the entry's fields in the order of the chain, the callsign first.
    EntryFocus(QMainWindow* window, std::vector<QWidget*> fields, QObject* parent);

    // Once `secondary` is closed, the main window becomes active again with the keys in
    // the entry.
    void returnWhenClosed(QWidget* secondary);
    // The keys go back to the entry unless a control of the window other than the menu
    // bar holds them.
    void restore();

private:
    void remember(QWidget* now);
    void returnToEntry();
    QWidget* target() const;

    QMainWindow* m_window;
    std::vector<QWidget*> m_fields;
    QPointer<QWidget> m_last;
};

} // namespace zuz

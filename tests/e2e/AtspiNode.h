#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

typedef struct _AtspiAccessible AtspiAccessible;

namespace test {

// One object of the accessibility tree as AT-SPI gives it to a screen reader: read through
// libatspi on the accessibility bus, each call asking the program afresh.
class AtspiNode {
public:
    AtspiNode() = default;
    // Takes over a reference of libatspi's.
    explicit AtspiNode(AtspiAccessible* object);

    // The tree of every program on the bus.
    static AtspiNode desktop();

    bool isNull() const { return !m_object; }
    QString name() const;
    QString description() const;
    // The role's name as AT-SPI spells it: "push button", "text", "combo box", "alert".
    QString role() const;
    QList<AtspiNode> children() const;
    bool focused() const;
    bool selected() const;
    bool enabled() const;
    bool showing() const;
    // Runs the object's first action (a button's click, a menu entry's trigger).
    bool act() const;

    // The first object of the subtree, this one included, that `wanted` accepts, looked for
    // in the children of those that `enter` lets through.
    AtspiNode find(const std::function<bool(const AtspiNode&)>& wanted,
                   const std::function<bool(const AtspiNode&)>& enter) const;

    // A path-like description for messages: role 'name'.
    QString describe() const;

private:
    std::shared_ptr<AtspiAccessible> m_object;
};

} // namespace test

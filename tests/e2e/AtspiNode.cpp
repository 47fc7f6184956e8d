/*
 * Wraps a libatspi accessible in a shared pointer whose deleter drops its reference, so copies of
 * a node share that one reference. A null node answers every query with an empty string, false or
 * an empty list. Each getter asks the remote object through libatspi, and taken frees both the
 * returned string and any GError. find walks the tree depth first, node before children,
 * descending through children.
 */
#include "e2e/AtspiNode.h"

#include <atspi/atspi.h>

namespace test {
namespace {

// A libatspi string, freed; empty when the call failed.
QString taken(gchar* text, GError* error)
{
    // The error is freed whatever the text; a null text gives an empty QString.
    if (error)
        g_error_free(error);
    const QString result = text ? QString::fromUtf8(text) : QString();
    g_free(text);
    return result;
}

bool hasState(AtspiAccessible* object, AtspiStateType state)
{
    // The state set is a new reference, released after the lookup; a set that cannot be fetched
    // counts as lacking the state.
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    if (!states)
        return false;
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

} // namespace

// A shared_ptr given a null pointer with a deleter still calls the deleter, hence the null check.
AtspiNode::AtspiNode(AtspiAccessible* object)
    : m_object(object, [](AtspiAccessible* o) {
        if (o)
            g_object_unref(o);
    })
{
}

AtspiNode AtspiNode::desktop()
{
    return AtspiNode(atspi_get_desktop(0));
}

QString AtspiNode::name() const
{
    GError* error = nullptr;
    return m_object ? taken(atspi_accessible_get_name(m_object.get(), &error), error) : QString();
}

QString AtspiNode::description() const
{
    GError* error = nullptr;
    return m_object ? taken(atspi_accessible_get_description(m_object.get(), &error), error)
                    : QString();
}

QString AtspiNode::role() const
{
    GError* error = nullptr;
    return m_object ? taken(atspi_accessible_get_role_name(m_object.get(), &error), error)
                    : QString();
}

QList<AtspiNode> AtspiNode::children() const
{
    QList<AtspiNode> children;
    if (!m_object)
        return children;
    GError* error = nullptr;
    // If the count cannot be read, the list stays empty.
    const gint count = atspi_accessible_get_child_count(m_object.get(), &error);
    if (error) {
        g_error_free(error);
        return children;
    }
    for (gint i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(m_object.get(), i, &error);
        // A child that fails is skipped and the error reset to null, as GError requires before the
        // next call; the list can thus be shorter than count.
        if (error) {
            g_error_free(error);
            error = nullptr;
            continue;
        }
        if (child)
            children.append(AtspiNode(child));
    }
    return children;
}

bool AtspiNode::focused() const
{
    return m_object && hasState(m_object.get(), ATSPI_STATE_FOCUSED);
}

bool AtspiNode::selected() const
{
    return m_object && hasState(m_object.get(), ATSPI_STATE_SELECTED);
}

bool AtspiNode::enabled() const
{
    return m_object && hasState(m_object.get(), ATSPI_STATE_ENABLED);
}

bool AtspiNode::showing() const
{
    return m_object && hasState(m_object.get(), ATSPI_STATE_SHOWING);
}

bool AtspiNode::act() const
{
    if (!m_object)
        return false;
    // An object with no action interface gives false; action index 0 is its first action.
    AtspiAction* action = atspi_accessible_get_action_iface(m_object.get());
    if (!action)
        return false;
    GError* error = nullptr;
    const bool done = atspi_action_do_action(action, 0, &error);
    if (error)
        g_error_free(error);
    g_object_unref(action);
    return done;
}

AtspiNode AtspiNode::find(const std::function<bool(const AtspiNode&)>& wanted,
                          const std::function<bool(const AtspiNode&)>& enter) const
{
    // The node is tested before enter is consulted, so a node that enter refuses can still be
    // returned itself; children are searched in order and the first hit wins.
    if (wanted(*this))
        return *this;
    if (!enter(*this))
        return {};
    for (const AtspiNode& child : children())
        if (AtspiNode found = child.find(wanted, enter); !found.isNull())
            return found;
    return {};
}

QString AtspiNode::describe() const
{
    return role() + QStringLiteral(" '") + name() + u'\'';
}

} // namespace test

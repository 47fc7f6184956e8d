#include "ui/common/AccessibleNotice.h"

#include "ui/common/ListHeaderLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace zuz::accessible {
namespace {

constexpr char NoticeProperty[] = "zuzAnnouncedNotice";

bool announced(const QObject* label)
{
    return label->property(NoticeProperty).toBool();
}

// A notice: its text is its name; it is a notification while it is announced.
class NoticeInterface final : public QAccessibleWidget {
public:
    explicit NoticeInterface(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        return announced(widget()) ? QAccessible::Notification : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A list header: its titles one by one, "N°, Indicatif, Référence, ...", rather than the
// caption's run of blanks and words.
class HeaderInterface final : public QAccessibleWidget {
public:
    explicit HeaderInterface(ListHeaderLabel* header)
        : QAccessibleWidget(header, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ListHeaderLabel*>(widget())->spokenTitles();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* header = qobject_cast<ListHeaderLabel*>(object))
        return new HeaderInterface(header);
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(NoticeProperty).isValid())
        return new NoticeInterface(label);
    return nullptr;
}

} // namespace

void installInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void makeNotice(QLabel* label, bool isAnnounced)
{
    installInterfaces();
    label->setProperty(NoticeProperty, isAnnounced);
}

void setAnnounced(QLabel* notice, bool isAnnounced)
{
    notice->setProperty(NoticeProperty, isAnnounced);
}

void announce(QLabel* notice)
{
    if (!announced(notice) || notice->text().isEmpty())
        return;
    // A notification that shows is spoken; Alert serves the platforms that take it.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace zuz::accessible

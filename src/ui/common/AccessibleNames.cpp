/*
 * Turns captions into screen-reader names and gives them to controls, one by one or for every
 * labelled field of a window; both paths go through nameFromCaption.
 */
#include "ui/common/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>

namespace zuz::accessible {

QString nameFromCaption(const QString& caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" shows one "&"; a single "&" marks the access key.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        name += caption[i];
    }
    name = name.simplified();
    while (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

void nameAfter(QWidget* control, const QString& caption)
{
    const QString name = nameFromCaption(caption);
    control->setAccessibleName(name);
    if (qobject_cast<QComboBox*>(control))
        control->setAccessibleDescription(name);
}

void nameAfterBuddies(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (QWidget* field = label->buddy(); field && field->window() == window)
            nameAfter(field, label->text());
}

} // namespace zuz::accessible

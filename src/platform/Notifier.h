#pragma once

#include <QObject>
#include <QString>

namespace zuz {

// Tells the operator of something on the desktop while the program may be out of sight,
// and says when he clicks what it told. Tests put a recording one in place of the desktop's.
class Notifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Shows `summary` and `body`; `key` comes back with `activated` once the operator
    // clicks it. Failing to tell is no error: the program goes on as before.
    virtual void notify(const QString& summary, const QString& body, const QString& key) = 0;

signals:
    void activated(const QString& key);
};

} // namespace zuz

#pragma once

#include "platform/Notifier.h"

#include <QList>
#include <QString>

namespace zuz::test {

// A notifier that records what the program tells, in order, and clicks on demand.
class RecordingNotifier final : public Notifier {
public:
    struct Told {
        QString summary;
        QString body;
        QString key;
    };
    QList<Told> told;

    void notify(const QString& summary, const QString& body, const QString& key) override
    {
        told << Told{summary, body, key};
    }

    // The operator clicks the notification of `index`.
    void click(qsizetype index) { emit activated(told.at(index).key); }
};

} // namespace zuz::test

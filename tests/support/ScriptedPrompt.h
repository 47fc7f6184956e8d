#pragma once

#include "services/UserPrompt.h"

#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

namespace zuz::test {

// Records every message and question put to the operator, in order, and answers the
// questions from a queue. A question with no answer queued is recorded as unexpected
// and answered No.
class ScriptedPrompt final : public UserPrompt {
public:
    QStringList shown;
    QStringList unexpected;
    QQueue<bool> answers;
    // Runs after each message is recorded, e.g. to act while a modal window is open.
    std::function<void()> afterInform;

    void inform(const std::string& text) override
    {
        shown << QString::fromStdString(text);
        if (afterInform)
            afterInform();
    }

    bool confirm(const std::string& text) override
    {
        shown << QString::fromStdString(text);
        if (answers.isEmpty()) {
            unexpected << QString::fromStdString(text);
            return false;
        }
        return answers.dequeue();
    }
};

} // namespace zuz::test

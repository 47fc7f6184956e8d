#pragma once

#include "core/services/UserPrompt.h"

#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

namespace zuz::test {

// Records every message and question put to the operator, in order, and the default
// answer of each question; answers the questions from a queue. A question with no answer
// queued is recorded as unexpected and answered No. File dialogs are recorded as
// "title|filter" and answered from a queue of paths; with none queued the dialog is
// cancelled.
class ScriptedPrompt final : public UserPrompt {
public:
    QStringList shown;
    QStringList unexpected;
    QQueue<bool> answers;
    QList<Answer> defaultAnswers;
    QStringList fileDialogs;
    QQueue<QString> files;
    // Runs after each message is recorded, e.g. to act while a modal window is open.
    std::function<void()> afterInform;

    void inform(const std::string& text) override
    {
        shown << QString::fromStdString(text);
        if (afterInform)
            afterInform();
    }

    bool confirm(const std::string& text, Answer byDefault = Answer::Yes) override
    {
        shown << QString::fromStdString(text);
        defaultAnswers << byDefault;
        if (answers.isEmpty()) {
            unexpected << QString::fromStdString(text);
            return false;
        }
        return answers.dequeue();
    }

    std::optional<std::filesystem::path>
    chooseFileToOpen(const std::string& title, const std::string& filter,
                     const std::filesystem::path& folder) override
    {
        fileDialogs << QString::fromStdString(title + "|" + filter + "|" + folder.string());
        if (files.isEmpty())
            return std::nullopt;
        return files.dequeue().toStdString();
    }

    std::optional<std::filesystem::path>
    chooseFileToSave(const std::string& title, const std::string& filter,
                     const std::filesystem::path& suggested) override
    {
        fileDialogs << QString::fromStdString(title + "|" + filter + "|" + suggested.string());
        if (files.isEmpty())
            return std::nullopt;
        return files.dequeue().toStdString();
    }
};

} // namespace zuz::test

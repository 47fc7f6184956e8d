#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zuz {

// The messages and questions put to the operator. Texts are UTF-8; the program shows
// them in modal message boxes under its own title, tests answer them from a script.
class UserPrompt {
public:
    // The answer a question gives when the operator just presses Enter.
    enum class Answer { Yes, No };

    virtual ~UserPrompt() = default;

    // A message with one OK button.
    virtual void inform(const std::string& text) = 0;

    // A question with Yes and No; true for Yes. A question whose Yes cannot be undone
    // takes No as its default answer.
    virtual bool confirm(const std::string& text, Answer byDefault = Answer::Yes) = 0;

    // An open-file dialog titled `title` that shows the files `filter` describes: a
    // description and a pattern, "|" between them and between pairs (".adi (adi)|*.adi").
    // It opens in `folder`. The chosen file; nullopt when the operator cancels.
    virtual std::optional<std::filesystem::path>
    chooseFileToOpen(const std::string& title, const std::string& filter,
                     const std::filesystem::path& folder) = 0;

    // A save-file dialog, the same with a suggested file; the chosen file, or nullopt.
    virtual std::optional<std::filesystem::path>
    chooseFileToSave(const std::string& title, const std::string& filter,
                     const std::filesystem::path& suggested) = 0;
};

} // namespace zuz

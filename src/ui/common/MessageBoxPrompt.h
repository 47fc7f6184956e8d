#pragma once

#include "core/services/UserPrompt.h"

#include <QString>

class QWidget;

namespace zuz {

// Messages and questions in modal message boxes: the program's title, no icon, OK or
// Yes/No, over the active window; files chosen in the platform's open-file dialog.
class MessageBoxPrompt final : public UserPrompt {
public:
    void inform(const std::string& text) override;
    bool confirm(const std::string& text, Answer byDefault = Answer::Yes) override;
    std::optional<std::filesystem::path>
    chooseFileToSave(const std::string& title, const std::string& filter,
                     const std::filesystem::path& suggested) override;
    std::optional<std::filesystem::path>
    chooseFileToOpen(const std::string& title, const std::string& filter,
                     const std::filesystem::path& folder) override;

    // The filter "description|pattern|..." as Qt writes it: "description (pattern);;...".
    static QString qtFilter(const std::string& filter);
};

} // namespace zuz

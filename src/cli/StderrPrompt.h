#pragma once

#include "core/services/UserPrompt.h"
#include "core/texts/Language.h"

#include <filesystem>
#include <optional>

namespace zuz {

// The operator's messages on the standard error, for scripts: every question is answered
// Yes (and the answer written after it), and the file dialog gives the file named on the
// command line, or nothing when none was.
class StderrPrompt final : public UserPrompt {
public:
    explicit StderrPrompt(Language language)
        : m_language(language)
    {
    }

    void setChosenFile(std::filesystem::path file) { m_chosenFile = std::move(file); }

    void inform(const std::string& text) override;
    bool confirm(const std::string& text, Answer byDefault = Answer::Yes) override;
    std::optional<std::filesystem::path>
    chooseFileToOpen(const std::string& title, const std::string& filter,
                     const std::filesystem::path& folder) override;
    // A command names its files on its command line: nothing is chosen here.
    std::optional<std::filesystem::path> chooseFileToSave(const std::string&, const std::string&,
                                                          const std::filesystem::path&) override
    {
        return std::nullopt;
    }

private:
    Language m_language;
    std::optional<std::filesystem::path> m_chosenFile;
};

} // namespace zuz

#include "cli/StderrPrompt.h"

#include "core/texts/Texts.h"

#include <iostream>

namespace zuz {
namespace {

// Message boxes break their lines with CR LF; a terminal wants LF alone.
void writeLines(std::string text)
{
    for (auto pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos))
        text.erase(pos, 1);
    std::cerr << text << '\n';
}

} // namespace

void StderrPrompt::inform(const std::string& text)
{
    writeLines(text);
}

bool StderrPrompt::confirm(const std::string& question, Answer)
{
    writeLines(question + " " + std::string(text(TextId::Mnu_Sep_Oui, m_language)));
    return true;
}

std::optional<std::filesystem::path>
StderrPrompt::chooseFileToOpen(const std::string&, const std::string&, const std::filesystem::path&)
{
    return m_chosenFile;
}

} // namespace zuz

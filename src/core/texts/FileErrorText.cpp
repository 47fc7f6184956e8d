#include "texts/FileErrorText.h"

#include "texts/Placeholders.h"
#include "texts/Texts.h"

namespace zuz {
namespace {

TextId causeText(FileError::Cause cause)
{
    switch (cause) {
    case FileError::Cause::NotFound:
        return TextId::FileNotFound;
    case FileError::Cause::Unreadable:
        return TextId::FileUnreadable;
    case FileError::Cause::Unwritable:
        return TextId::FileUnwritable;
    case FileError::Cause::DiskFull:
        return TextId::FileDiskFull;
    }
    return TextId::FileUnwritable;
}

} // namespace

std::string fileErrorText(const FileError& error, const std::filesystem::path& namedFile,
                          Language language)
{
    const std::string_view cause = text(causeText(error.cause), language);
    const std::string& words = error.systemMessage;
    if (error.path != namedFile)
        return fill(text(TextId::FileErrorCauseElsewhere, language),
                    {cause, words, error.path.string()});
    if (words.empty())
        return fill(text(TextId::FileErrorCause, language), {cause});
    return fill(text(TextId::FileErrorCauseDetails, language), {cause, words});
}

std::string fileFailureMessage(TextId headline, const std::filesystem::path& file,
                               const std::optional<FileError>& cause, Language language)
{
    std::string message = std::string(text(headline, language)) + file.string();
    if (cause)
        message += '\n' + fileErrorText(*cause, file, language);
    return message;
}

} // namespace zuz

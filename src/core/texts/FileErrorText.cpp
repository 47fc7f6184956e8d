#include "texts/FileErrorText.h"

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

// Puts `values` in place of "%1", "%2"... of `pattern`.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : 9;
        if (pattern[i] == '%' && number < values.size()) {
            filled += *(values.begin() + number);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace

std::string fileErrorText(const FileError& error, const std::filesystem::path& namedFile,
                          Language language)
{
    const std::string_view cause = text(causeText(error.cause), language);
    const std::string& words = error.systemMessage;
    if (error.path != namedFile)
        return fillIn(text(TextId::FileErrorCauseElsewhere, language),
                      {cause, words, error.path.string()});
    if (words.empty())
        return fillIn(text(TextId::FileErrorCause, language), {cause});
    return fillIn(text(TextId::FileErrorCauseDetails, language), {cause, words});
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

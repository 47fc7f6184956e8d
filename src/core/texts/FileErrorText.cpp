/*
 * Turns a FileError into text for the operator in one language. causeText picks the message of the
 * error's cause, fileErrorText fills it and then chooses one of three patterns, depending on
 * whether the error's path is the file already named and whether there are system words to show,
 * and fileFailureMessage puts a headline and the file in front of that line.
 */
#include "core/texts/FileErrorText.h"

#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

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
    case FileError::Cause::NotRegular:
        return TextId::FileNotRegular;
    case FileError::Cause::TooLarge:
        return TextId::FileTooLarge;
    }
    // Reached only for a cause value outside the named enumerators.
    return TextId::FileUnwritable;
}

} // namespace

std::string fileErrorText(const FileError& error, const std::filesystem::path& namedFile,
                          Language language)
{
    // The limit of a file too large is part of its cause, not the system's words.
    const bool tooLarge = error.cause == FileError::Cause::TooLarge;
    // The system message goes in as %1 for every cause; only the FileTooLarge text has a %1, so
    // for the other causes fill leaves it out.
    const std::string cause = fill(text(causeText(error.cause), language), {error.systemMessage});
    // For a file too large the system message already sits in the cause as its limit, so it is not
    // shown a second time as details.
    const std::string words = tooLarge ? std::string() : error.systemMessage;
    // The pattern "Cause: %1 (%3: %2)" puts the other path before the system's words, e.g. "Cause:
    // disk full (P: W)".
    if (error.path != namedFile)
        return fill(text(TextId::FileErrorCauseElsewhere, language),
                    {cause, words, error.path.string()});
    // Without words the short form is used: "Cause: disk full" against "Cause: disk full (W)".
    if (words.empty())
        return fill(text(TextId::FileErrorCause, language), {cause});
    return fill(text(TextId::FileErrorCauseDetails, language), {cause, words});
}

std::string fileFailureMessage(TextId headline, const std::filesystem::path& file,
                               const std::optional<FileError>& cause, Language language)
{
    // The headlines end in ": " or a blank, so the path follows directly, e.g. "The log cannot be
    // read: " then the path.
    std::string message = std::string(text(headline, language)) + file.string();
    if (cause)
        message += '\n' + fileErrorText(*cause, file, language);
    return message;
}

} // namespace zuz

#pragma once

#include "core/common/FileError.h"
#include "core/texts/Language.h"
#include "core/texts/Texts.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zuz {

// The line that tells the operator why a file operation failed: the cause in `language`,
// the file when it is not `namedFile` (the file the message before it names already), and
// the system's own words.
std::string fileErrorText(const FileError& error, const std::filesystem::path& namedFile,
                          Language language);

// The message `headline` followed by `file`, then, on a line of its own, the cause of the
// failure when it is known.
std::string fileFailureMessage(TextId headline, const std::filesystem::path& file,
                               const std::optional<FileError>& cause, Language language);

} // namespace zuz

/*
 * Reads the station's log afresh. On a read error it tells the operator, giving the file's path
 * and the error, and returns no lines.
 */
#include "LogSnapshot.h"

#include "log/LogFile.h"
#include "texts/FileErrorText.h"

namespace zuz {

std::vector<std::string> logSnapshot(const AppContext& context, Language language,
                                     std::string_view station)
{
    const LogFile log(context.programDirectory, station);
    auto lines = log.readLines();
    if (lines)
        return std::move(*lines);
    context.prompt.inform(
        fileFailureMessage(TextId::LogUnreadable, log.path(), lines.error(), language));
    return {};
}

} // namespace zuz

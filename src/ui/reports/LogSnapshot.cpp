#include "LogSnapshot.h"

#include "log/LogFile.h"
#include "texts/Texts.h"

namespace zuz {

std::vector<std::string> logSnapshot(const AppContext& context, Language language,
                                     std::string_view station)
{
    const LogFile log(context.programDirectory, station);
    auto lines = log.readLines();
    if (lines)
        return std::move(*lines);
    context.prompt.inform(std::string(text(TextId::LogUnreadable, language)) + log.path().string());
    return {};
}

} // namespace zuz

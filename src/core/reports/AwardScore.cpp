/*
 * Counts the distinct and the QSL-confirmed sites of one prefix in the log. It also supplies the
 * site reading and the confirmation test that the progress charts reuse, and the texts of the
 * score boxes.
 */
#include "core/reports/AwardScore.h"

#include "core/common/FixedColumns.h"
#include "core/log/QsoRecord.h"
#include "core/log/Reference.h"
#include "core/texts/Placeholders.h"
#include "core/texts/Texts.h"

#include <set>

namespace zuz {

AwardScore::Counts AwardScore::Calculer_Score(const std::vector<std::string>& logLines,
                                              std::string_view prefix)
{
    // Sets of parsed numbers make repeats of a site count once, so "25" and "0025" fall together.
    std::set<long long> contacted;
    std::set<long long> confirmed;
    for (const auto& line : logLines) {
        const auto site = siteOf(line);
        if (!site || site->prefix != prefix)
            continue;
        contacted.insert(site->number);
        if (confirms(line))
            confirmed.insert(site->number);
    }
    return {contacted.size(), confirmed.size()};
}

std::optional<AwardScore::Site> AwardScore::siteOf(std::string_view logLine)
{
    const std::string field = QsoRecord::field(logLine, QsoRecord::ReferenceField);
    Reference reference = Reference::split(columns::trimBlanks(field));
    if (!reference.hasDash)
        return std::nullopt;
    // A value of 0, which is what the header says no digits read as, or a value above HighestSite
    // rejects the line: "0000" and "10001" name no site.
    const long long number = columns::leadingNumber(reference.number);
    if (number < 1 || number > HighestSite)
        return std::nullopt;
    return Site{std::move(reference.prefix), number};
}

bool AwardScore::confirms(std::string_view logLine)
{
    return columns::at(logLine, QsoRecord::QslReceivedColumn) == '*';
}

std::string AwardScore::countText(std::size_t count)
{
    // Zero shows as an empty box, not "0".
    return count == 0 ? std::string() : std::to_string(count);
}

std::string AwardScore::contactedCaption(Language language, std::string_view prefix)
{
    return fill(text(TextId::ScoreContacted, language), {prefix});
}

std::string AwardScore::confirmedCaption(Language language, std::string_view prefix)
{
    return fill(text(TextId::ScoreConfirmed, language), {prefix});
}

} // namespace zuz

/*
 * Searches the main list's lines by one criterion. checkOnEnter refuses a typed value that is too
 * long for its field, then one that is empty, through emptyRefusal. matches compares one line's
 * field with the wanted text, and Rechercher_QSO applies it to each row it fetches through a
 * callback. bandIndex finds a label's position in Bands. Letter case is folded only for a to z, so
 * other bytes compare exactly.
 */
#include "core/search/QsoSearch.h"

#include "core/common/FixedColumns.h"
#include "core/log/ListLine.h"

#include <algorithm>

namespace zuz {
namespace {

char capital(char c)
{
    // Bytes outside a to z, including 8-bit accented letters, are left unchanged.
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

std::string capitals(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), capital);
    return upper;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return capital(x) == capital(y); });
}

bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return capital(a) == capital(b); });
    // An empty part matches any text: std::search gives begin for it, which equals end only when
    // the text is empty too.
    return found != text.end() || part.empty();
}

} // namespace

std::optional<TextId> QsoSearch::checkOnEnter(Criterion criterion, std::string_view typed)
{
    switch (criterion) {
    case Criterion::Callsign:
        if (typed.size() > MaxCallsign)
            return TextId::CallsignTooLong;
        break;
    case Criterion::Reference:
        if (typed.size() > MaxReference)
            return TextId::SearchReferenceTooLong;
        break;
    // A band has no length limit; only its emptiness is checked.
    case Criterion::Band:
        break;
    }
    return emptyRefusal(criterion, typed);
}

std::optional<TextId> QsoSearch::emptyRefusal(Criterion criterion, std::string_view wanted)
{
    if (!wanted.empty())
        return std::nullopt;
    switch (criterion) {
    case Criterion::Callsign:
        return TextId::EmptyCallsign;
    case Criterion::Reference:
        return TextId::SearchEmptyReference;
    case Criterion::Band:
        return TextId::EmptyBand;
    }
    // Reached only with a value outside the three criteria.
    return std::nullopt;
}

bool QsoSearch::matches(std::string_view listLine, Criterion criterion, std::string_view wanted)
{
    const ListLine line(listLine);
    switch (criterion) {
    case Criterion::Callsign:
        // The wanted text is not trimmed, and any part of the callsign may match: "xyz" matches
        // "F5XYZ".
        return containsIgnoringCase(columns::trimBlanks(line.callsign()), wanted);
    case Criterion::Reference:
        // Only the wanted text is capitalised, so a list reference holding small letters never
        // matches.
        return columns::trimBlanks(line.reference()) == capitals(wanted);
    case Criterion::Band:
        // The field turns every typed letter into a capital, so "Mhz" can only match
        // whatever its letter case.
        return equalIgnoringCase(columns::trimBlanks(line.band()), columns::trimBlanks(wanted));
    }
    return false;
}

std::vector<std::size_t>
QsoSearch::Rechercher_QSO(std::size_t rows,
                          const std::function<std::string(std::size_t row)>& listLine,
                          Criterion criterion, std::string_view wanted)
{
    std::vector<std::size_t> found;
    for (std::size_t row = 0; row < rows; ++row) {
        // Each row is fetched once and in order, so the rows found are ascending.
        if (matches(listLine(row), criterion, wanted))
            found.push_back(row);
    }
    return found;
}

int QsoSearch::bandIndex(std::string_view band)
{
    const auto found = std::find_if(Bands.begin(), Bands.end(), [band](std::string_view entry) {
        return equalIgnoringCase(entry, columns::trimBlanks(band));
    });
    // " 14 mhz " gives 4; the index counts from 0.
    return found == Bands.end() ? -1 : int(found - Bands.begin());
}

} // namespace zuz

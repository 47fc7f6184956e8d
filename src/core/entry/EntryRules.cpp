/*
 * Checks the text of each contact field on Enter and at save, and decides what a typed key does to
 * a field. refusalOnEnter sends each Field to a small rule that returns the message of the first
 * failed check, or nullopt to accept. firstRefusal runs refusalOnEnter over the fields in chain
 * order. nextField, keyEffect and backspaceGoesToEnd steer the caret and typing. None of these
 * functions keeps state between calls.
 */
#include "core/entry/EntryRules.h"

#include "core/common/FixedColumns.h"
#include "core/log/LogDate.h"
#include "core/log/Reference.h"

#include <algorithm>

namespace zuz::entry {
namespace {

using columns::isDigit;

// The caller must already have checked that both characters are digits; the result is then 0 to
// 99.
int twoDigitValue(std::string_view text, std::size_t index)
{
    return (text[index] - '0') * 10 + (text[index + 1] - '0');
}

// The checks of a field that only limits its length.
std::optional<TextId> lengthRule(std::string_view text, std::size_t maximum, TextId empty,
                                 TextId tooLong)
{
    // An empty text gets the empty message before its length is looked at.
    if (text.empty())
        return empty;
    if (text.size() > maximum)
        return tooLong;
    return std::nullopt;
}

std::optional<TextId> prefixRule(std::string_view text)
{
    // Over 7 characters the prefix is refused as too long; at 6 or 7 it gets the separate too-wide
    // message, because the stored reference has room for only 5.
    if (auto refusal = lengthRule(text, 7, TextId::EmptyPrefix, TextId::PrefixTooLong))
        return refusal;
    if (text.size() > MaxStoredPrefixLength)
        return TextId::PrefixTooWide;
    // A complete reference of the prefix (any number will do) tells whether it is the
    // award's form: capitals and digits ending in "FF".
    if (!Reference::isAwardReference(std::string(text) + "-1"))
        return TextId::PrefixNotAward;
    return std::nullopt;
}

std::optional<TextId> numberRule(std::string_view text)
{
    if (text.empty())
        return TextId::EmptyNumber;
    // Length is checked before the digits, so "12A" is refused for its length and "12A4" for its
    // letter.
    if (text.size() != 4)
        return TextId::NumberLength;
    // A letter typed is warned of as it comes; a reference holding one never reaches the log.
    if (!std::all_of(text.begin(), text.end(), isDigit))
        return TextId::NumberDigitsOnly;
    return std::nullopt;
}

std::optional<TextId> reportRule(std::string_view text)
{
    if (auto refusal = lengthRule(text, 3, TextId::EmptyReport, TextId::ReportTooLong))
        return refusal;
    // Only the first character is checked, and it must be 0 to 5: "599" passes, "699" fails, and
    // the other characters pass whatever they hold.
    if (text[0] < '0' || text[0] > '5')
        return TextId::ReportReadability;
    return std::nullopt;
}

std::optional<TextId> formatRule(std::string_view text, TextId empty, int check, TextId format)
{
    // `check` is a Controle_ result where 0 means valid; emptiness is tested first, so an empty
    // time reports as empty, not as malformed.
    if (text.empty())
        return empty;
    return check == 0 ? std::nullopt : std::optional<TextId>(format);
}

// A date of the right form that names no day gets a message of its own: the operator
// mistyped a digit, not the form.
std::optional<TextId> dateRule(std::string_view text)
{
    if (text.empty())
        return TextId::EmptyDate;
    switch (checkLogDate(text)) {
    case LogDate::Valid:
        return std::nullopt;
    case LogDate::Malformed:
        return TextId::DateFormat;
    case LogDate::Impossible:
        return TextId::DateImpossible;
    }
    // Reached only when checkLogDate returns a value outside the three listed cases.
    return TextId::DateFormat;
}

bool isUpperCaseField(Field field)
{
    // Fields that turn a typed small a-z into a capital; the number, the QSL flags and the save
    // button keep the character as typed.
    switch (field) {
    case Field::Num_A:
    case Field::QSL_A:
    case Field::QSLE_A:
    case Field::Valide_A:
        return false;
    case Field::Ind_A:
    case Field::Ref_A:
    case Field::Date_A:
    case Field::Heure_A:
    case Field::Mode_A:
    case Field::Bande_A:
    case Field::RST_A:
    case Field::RST_B:
    case Field::Rem_A:
        return true;
    }
    return false;
}

// The separator typed for the operator at this length of the text, if any.
std::string separatorAt(Field field, std::size_t length)
{
    // At 2 characters ("02") and 5 ("02/03") the date gets a "/", giving DD/MM/YY; the time gets
    // ":" after its two hour digits.
    if (field == Field::Date_A && (length == 2 || length == 5))
        return "/";
    if (field == Field::Heure_A && length == 2)
        return ":";
    return {};
}

} // namespace

int Controle_Date(std::string_view text)
{
    // Malformed and impossible dates both give 1.
    return checkLogDate(text) == LogDate::Valid ? 0 : 1;
}

int Controle_Heure(std::string_view text)
{
    // The length test comes first, so the index reads below stay in range. The 0-23 and 0-59
    // limits are checked only once all four positions are digits: "24:00" and "12:60" give 1,
    // "23:59" gives 0.
    if (text.size() != 5)
        return 1;
    int result = 0;
    for (const std::size_t digit : {0, 1, 3, 4}) {
        if (!isDigit(text[digit]))
            result = 1;
    }
    if (text[2] != ':')
        result = 1;
    if (result == 0 && (twoDigitValue(text, 0) > 23 || twoDigitValue(text, 3) > 59))
        result = 1;
    return result;
}

std::optional<TextId> refusalOnEnter(Field field, std::string_view text)
{
    switch (field) {
    case Field::Ind_A:
        return lengthRule(text, 12, TextId::EmptyCallsign, TextId::CallsignTooLong);
    case Field::Ref_A:
        return prefixRule(text);
    case Field::Num_A:
        return numberRule(text);
    case Field::Date_A:
        return dateRule(text);
    case Field::Heure_A:
        return formatRule(text, TextId::EmptyTime, Controle_Heure(text), TextId::TimeFormat);
    case Field::Mode_A:
        return lengthRule(text, 3, TextId::EmptyMode, TextId::ModeTooLong);
    case Field::Bande_A:
        return lengthRule(text, 7, TextId::EmptyBand, TextId::BandTooLong);
    case Field::RST_A:
    case Field::RST_B:
        return reportRule(text);
    case Field::Rem_A:
        // The site name may be empty; only a name over 60 characters is refused.
        return text.size() > 60 ? std::optional<TextId>(TextId::SiteNameTooLong) : std::nullopt;
    case Field::QSL_A:
    case Field::QSLE_A:
    case Field::Valide_A:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Refusal> firstRefusal(const std::function<std::string(Field)>& textOf)
{
    // Stops before Valide_A, so the save button is never checked. With an empty callsign and a bad
    // date, the callsign is the one reported, since it comes first.
    for (int f = int(Field::Ind_A); f < int(Field::Valide_A); ++f) {
        if (const auto message = refusalOnEnter(Field(f), textOf(Field(f))))
            return Refusal{Field(f), *message};
    }
    return std::nullopt;
}

Field nextField(Field field, bool editMode, bool realTimeMode)
{
    // A new contact in real-time entry skips Date_A and Heure_A. Edit mode visits every field.
    // Valide_A is last and stays where it is.
    if (field == Field::Num_A && !editMode && realTimeMode)
        return Field::Mode_A;
    return field == Field::Valide_A ? Field::Valide_A : Field(int(field) + 1);
}

KeyEffect keyEffect(Field field, char typed, std::string_view text, bool separators)
{
    KeyEffect effect;
    effect.character = typed;
    // Only ASCII a-z is capitalised here; accented letters enter unchanged.
    if (isUpperCaseField(field) && typed >= 'a' && typed <= 'z')
        effect.character = char(typed - 'a' + 'A');
    // Any non-digit in the number field sets the warning, but the character still enters.
    if (field == Field::Num_A)
        effect.warnNotDigit = !isDigit(typed);
    if (separators)
        effect.separatorFirst = separatorAt(field, text.size());
    return effect;
}

bool backspaceGoesToEnd(Field field, std::string_view text, bool separators)
{
    // Applies only to the date and time with automatic separators, and only when there is text to
    // delete.
    return (field == Field::Date_A || field == Field::Heure_A) && separators && !text.empty();
}

} // namespace zuz::entry

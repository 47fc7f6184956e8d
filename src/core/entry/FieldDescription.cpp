/*
 * Builds what a screen reader says of an entry field in the chosen language. Any refusal message
 * comes first, wrapped in the A11y_Refused text, and the field's rule text follows.
 */
#include "core/entry/FieldDescription.h"

#include "core/texts/Placeholders.h"

namespace zuz::entry {
namespace {

// The two report fields share one rule text and the two QSL fields share another; the save button
// has none.
std::optional<TextId> ruleOf(Field field)
{
    switch (field) {
    case Field::Ind_A:
        return TextId::A11y_CallsignRule;
    case Field::Ref_A:
        return TextId::A11y_PrefixRule;
    case Field::Num_A:
        return TextId::A11y_NumberRule;
    case Field::Date_A:
        return TextId::A11y_DateRule;
    case Field::Heure_A:
        return TextId::A11y_TimeRule;
    case Field::Mode_A:
        return TextId::A11y_ModeRule;
    case Field::Bande_A:
        return TextId::A11y_BandRule;
    case Field::RST_A:
    case Field::RST_B:
        return TextId::A11y_ReportRule;
    case Field::Rem_A:
        return TextId::A11y_SiteNameRule;
    case Field::QSL_A:
    case Field::QSLE_A:
        return TextId::A11y_QslRule;
    case Field::Valide_A:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string description(Field field, std::optional<TextId> refusal, Language language)
{
    std::string said;
    // The refusal ends with ". " so that the rule reads as a second sentence; a field with no
    // refusal and no rule gives an empty string.
    if (refusal)
        said = fill(text(TextId::A11y_Refused, language), {text(*refusal, language)}) + ". ";
    if (const auto rule = ruleOf(field))
        said += text(*rule, language);
    return said;
}

} // namespace zuz::entry

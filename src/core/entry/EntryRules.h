#pragma once

#include "core/texts/Texts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuz::entry {

// The fields of a contact in the order the operator passes them with Enter.
enum class Field {
    Ind_A,
    Ref_A,
    Num_A,
    Date_A,
    Heure_A,
    Mode_A,
    Bande_A,
    RST_A,
    RST_B,
    Rem_A,
    QSL_A,
    QSLE_A,
    Valide_A,
};

// The widest prefix whose reference (prefix, "-", four digits) fits the ten columns of
// the log line.
inline constexpr std::size_t MaxStoredPrefixLength = 5;

// 0 for a date DD/MM/YY that exists (no 31/04, no 29/02 outside leap years, no day or
// month 00), 1 otherwise.
int Controle_Date(std::string_view text);

// 0 for a time HH:MM (hours at most 23, minutes at most 59), 1 otherwise.
int Controle_Heure(std::string_view text);

// The message that refuses `text` when Enter is pressed in `field`; nullopt accepts it.
std::optional<TextId> refusalOnEnter(Field field, std::string_view text);

// A field that Enter would refuse, and the message that says why.
struct Refusal {
    Field field;
    TextId message;
};

// The first field of a contact, in the order of the chain, whose text Enter would refuse;
// `textOf` gives each field's text. The save checks every field again, since the operator
// may have changed one without passing it with Enter.
std::optional<Refusal> firstRefusal(const std::function<std::string(Field)>& textOf);

// The field that comes after `field` once it is accepted. A new contact in real-time entry
// takes its date and time from the clock and goes from the number straight to the mode.
Field nextField(Field field, bool editMode, bool realTimeMode);

// What a typed character does to a field.
struct KeyEffect {
    char character = 0;         // the character that enters the field
    std::string separatorFirst; // appended to the text before the character
    bool warnNotDigit = false;  // "Que des chiffres", then the character enters all the same
};

// The effect of typing `typed` into `field` holding `text`; `separators` is the automatic
// "/" and ":" option.
KeyEffect keyEffect(Field field, char typed, std::string_view text, bool separators);

// True when Backspace in `field` must first move the caret to the end of the text.
bool backspaceGoesToEnd(Field field, std::string_view text, bool separators);

} // namespace zuz::entry

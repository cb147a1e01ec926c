#pragma once
// The number fields of a calculation's input record: the name the input page gives each, its
// unit and the values for which the calculation has a meaning. Each practice declares its
// fields in one table beside its input record; input pages check what the user typed against
// it, and any tool that needs a practice's inputs reads it there.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace qor {

enum class Domain {
    Finite,      // any number: a difference, a coefficient of either sign
    Temperature, // above absolute zero, °C
    Positive,    // sizes, resistances, flows, powers
    NonNegative,
    Fraction,    // (0, 1]: an emissivity
};

// The domain alone, without the bound a field's unit adds (FieldInfo's forms below).
bool InDomain(Domain domain, double value);
// The domain's rule as a message states it: "число больше нуля".
const char* DomainRule(Domain domain);

struct FieldInfo {
    const char* name; // as the input page labels it
    const char* unit;
    Domain domain;
    const char* key = ""; // ASCII, unique in its calculation: how studies and the command line name it
    const char* symbol = "";  // as formulas write it: "t_с", "Φ"
    const char* meaning = ""; // what it is, for the explanations under formulas: "температура среды"
};

// The largest value a field's unit makes plausible: sizes up to 100 m, temperatures up to
// 2000 °C, powers up to 10 MW, masses up to 10⁹ g, areas up to 100 m². Other units bound
// nothing beyond the domain.
std::optional<double> UpperBound(const FieldInfo& field);
// The domain up to the upper bound; a difference (Domain::Finite) as far below zero.
bool InDomain(const FieldInfo& field, double value);
// The rule with its bound: "число больше нуля и не больше 100 000 мм".
std::string FieldRule(const FieldInfo& field);
// "В поле «H» должно быть " + the rule + ".".
std::string OutOfDomainMessage(const FieldInfo& field);
// The unit as a page or a message writes it: "мм²" for the tables' "мм2".
std::string UnitText(const char* unit);
// A symbol as formulas write it, "t_с", as plain text with the subscript run on: "tс".
std::string PlainSymbol(const std::string& symbol);
// A whole-number field (a count) as a calculation takes it: unknown (NaN) outside its field,
// as a number field outside its own is.
double KnownCount(int count, const FieldInfo& field);

template <typename Input>
struct InputField {
    FieldInfo info;
    double Input::*value;
};

// The field of a table that holds the given member.
template <typename Input, std::size_t N>
constexpr const FieldInfo& FieldOf(const InputField<Input> (&fields)[N], double Input::*value)
{
    for (const InputField<Input>& field : fields)
        if (field.value == value)
            return field.info;
    throw std::logic_error("a field missing from its practice's table");
}

} // namespace qor

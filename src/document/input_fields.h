#pragma once
// The number fields of a calculation's input record: the name the input page gives each, its
// unit and the values for which the calculation has a meaning. Each practice declares its
// fields in one table beside its input record; input pages check what the user typed against
// it, and any tool that needs a practice's inputs reads it there.
#include <cstddef>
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

bool InDomain(Domain domain, double value);
// The rule as a message states it: "В поле «H» должно быть " + rule + ".".
const char* DomainRule(Domain domain);
// That message, for a field of the given name.
std::string OutOfDomainMessage(const std::string& fieldName, Domain domain);

struct FieldInfo {
    const char* name; // as the input page labels it
    const char* unit;
    Domain domain;
    const char* key = ""; // ASCII, unique in its calculation: how studies and the command line name it
};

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

/*
 * Checks field values against their domain and against a plausible upper bound looked up by the
 * field's unit, and words the rule for messages. InDomain for a field applies the domain first and
 * then the bound. FieldRule and OutOfDomainMessage describe the same two limits, so a value
 * refused by one is explained by the other. A unit without an entry in the bound table has no
 * upper bound.
 */
#include "document/input_fields.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace qor {

namespace {

constexpr double kAbsoluteZero = -273.15;

struct UnitBound {
    std::string_view unit;
    double largest;
};

// The largest plausible value of a quantity by the unit the tables give it in.
constexpr UnitBound kUnitBounds[] = {
    {"мм", 1e5},  {"м", 100},    {"°C", 2000},  {"Вт", 1e7}, {"мВт", 1e10},
    {"г", 1e9},   {"мм2", 1e8},  {"мм²", 1e8},  {"м2", 100}, {"м²", 100},
    // Diamond conducts about 2 200 W/(m·K); hydrogen, the most capacious, holds 3.4 cal/(g·K).
    {"Вт/(м·К)", 2500}, {"кал/(г·град)", 5},
};

// A bound as a person reads it: digits in groups of three from five digits on, joined by
// no-break spaces so that a message never breaks a number.
std::string Grouped(double bound)
{
    // Rounds to whole digits: 2500 stays 2500, 1e5 becomes 100 000 and 1e10 becomes 10 000 000
    // 000.
    const std::string digits = std::to_string(std::llround(bound));
    if (digits.size() < 5)
        return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before each digit that has a multiple of three digits after it, so with six
        // digits it goes before the fourth.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += "\u00a0";
        text += digits[i];
    }
    return text;
}

} // namespace

bool InDomain(Domain domain, double value)
{
    // NaN and infinities fail every domain, Finite included.
    if (!std::isfinite(value))
        return false;
    switch (domain) {
    case Domain::Finite:
        return true;
    case Domain::Temperature:
        return value > kAbsoluteZero;
    case Domain::Positive:
        return value > 0;
    case Domain::NonNegative:
        return value >= 0;
    case Domain::Fraction:
        // Zero is not a fraction; one is.
        return value > 0 && value <= 1;
    }
    return false;
}

const char* DomainRule(Domain domain)
{
    switch (domain) {
    case Domain::Finite:
        return "число";
    case Domain::Temperature:
        return "число выше абсолютного нуля (-273.15 °C)";
    case Domain::Positive:
        return "число больше нуля";
    case Domain::NonNegative:
        return "число не меньше нуля";
    case Domain::Fraction:
        return "число больше нуля и не больше единицы";
    }
    return "число";
}

std::optional<double> UpperBound(const FieldInfo& field)
{
    // Units are compared as text, so mm2 and mm² each need their own entry.
    for (const UnitBound& bound : kUnitBounds)
        if (bound.unit == field.unit)
            return bound.largest;
    return std::nullopt;
}

bool InDomain(const FieldInfo& field, double value)
{
    if (!InDomain(field.domain, value))
        return false;
    const std::optional<double> largest = UpperBound(field);
    // Only Finite fields are also bounded from below. With unit м, a Finite value must lie from
    // -100 to 100, while a Positive one must lie above 0 and up to 100.
    return !largest || (value <= *largest && (field.domain != Domain::Finite || value >= -*largest));
}

std::string FieldRule(const FieldInfo& field)
{
    const std::optional<double> largest = UpperBound(field);
    if (!largest)
        return DomainRule(field.domain);
    // For example, a Temperature in °C reads as the temperature rule followed by "and not above
    // 2000 °C".
    const std::string bound = Grouped(*largest) + " " + UnitText(field.unit);
    switch (field.domain) {
    case Domain::Finite:
        return "число от -" + Grouped(*largest) + " до " + bound;
    case Domain::Temperature:
        return std::string(DomainRule(field.domain)) + " и не выше " + bound;
    default:
        return std::string(DomainRule(field.domain)) + " и не больше " + bound;
    }
}

std::string OutOfDomainMessage(const FieldInfo& field)
{
    return "В поле «" + std::string(field.name) + "» должно быть " + FieldRule(field) + ".";
}

std::string UnitText(const char* unit)
{
    // The tables keep the old dialogs' spelling of squares and cubes.
    for (const auto& [table, page] : {std::pair{"мм2", "мм²"}, {"м2", "м²"}, {"мм3", "мм³"}})
        if (std::string_view(unit) == table)
            return page;
    return unit;
}

std::string PlainSymbol(const std::string& symbol)
{
    std::string plain = symbol;
    std::erase(plain, '_');
    return plain;
}

double KnownCount(int count, const FieldInfo& field)
{
    // A count outside its field becomes NaN, so whatever depends on it comes out undefined.
    return InDomain(field, count) ? count : std::numeric_limits<double>::quiet_NaN();
}

} // namespace qor

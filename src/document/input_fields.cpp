#include "document/input_fields.h"

#include <cmath>

namespace qor {

namespace {
constexpr double kAbsoluteZero = -273.15;
}

bool InDomain(Domain domain, double value)
{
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
        return "число выше абсолютного нуля (-273.15 'C)";
    case Domain::Positive:
        return "число больше нуля";
    case Domain::NonNegative:
        return "число не меньше нуля";
    case Domain::Fraction:
        return "число больше нуля и не больше единицы";
    }
    return "число";
}

std::string OutOfDomainMessage(const std::string& fieldName, Domain domain)
{
    return "В поле «" + fieldName + "» должно быть " + DomainRule(domain) + ".";
}

} // namespace qor

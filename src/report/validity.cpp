/*
 * Formats the validity ranges a calculation's numbers have left, for the page and for a console,
 * and filters them by the page that shows them. Bounds below 0.001 or from 10⁴ up are split into
 * mantissa and power of ten. The page writes them with a superscript power, and a console writes
 * them with e.
 */
#include "report/validity.h"

#include "document/input_fields.h"
#include "report/number_format.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

struct Scientific {
    double mantissa;
    int exponent;
};

// A bound too large or too small to read as it stands, split into mantissa and power of ten.
std::optional<Scientific> Split(double bound)
{
    const double magnitude = std::fabs(bound);
    // Zero and readable magnitudes stay whole; 8e5 gives exponent floor(5.90) = 5 and mantissa 8,
    // and 0.0005 gives exponent -4 and mantissa 5.
    if (magnitude == 0 || (magnitude >= 1e-3 && magnitude < 1e4))
        return std::nullopt;
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    return Scientific{bound / std::pow(10, exponent), exponent};
}

// A bound as the page writes large and small numbers: 8·10⁵, 10¹³, 0.001.
std::string PageBound(double bound)
{
    const std::optional<Scientific> split = Split(bound);
    if (!split)
        return FormatNumber("%G", bound);
    const std::string power = "10" + SuperscriptExponent(split->exponent);
    // A mantissa of 1 is dropped, so 1e13 reads as the power alone.
    return std::fabs(split->mantissa - 1) < 1e-12 ? power : FormatNumber("%G", split->mantissa) + "·" + power;
}

// A bound as a console writes it: 8e5, 1e13, inf.
std::string ConsoleBound(double bound)
{
    if (std::isinf(bound))
        return bound > 0 ? "inf" : "-inf";
    const std::optional<Scientific> split = Split(bound);
    return split ? FormatNumber("%g", split->mantissa) + "e" + std::to_string(split->exponent)
                 : FormatNumber("%g", bound);
}

std::string Bounds(const ValidityRange& range)
{
    const std::string q = PlainSymbol(range.quantity);
    const bool low = !std::isinf(range.low), high = !std::isinf(range.high);
    if (low && high)
        return PageBound(range.low) + " ≤ " + q + " ≤ " + PageBound(range.high);
    // With one finite side, an open-above range reads q ≥ low and an open-below range reads q ≤
    // high.
    return low ? q + " ≥ " + PageBound(range.low) : q + " ≤ " + PageBound(range.high);
}

bool OnPage(const RangeLeft& left, int stage)
{
    return left.range.page == kEveryPage || left.range.page == stage;
}

} // namespace

bool Holds(const ValidityRange& range, double value)
{
    // Both ends inclusive; NaN holds no range.
    return value >= range.low && value <= range.high;
}

std::vector<RangeLeft> RangesOnPage(const std::vector<RangeLeft>& left, int stage)
{
    std::vector<RangeLeft> shown;
    std::ranges::copy_if(left, std::back_inserter(shown), [stage](const RangeLeft& l) { return OnPage(l, stage); });
    return shown;
}

std::string WarningLine(const RangeLeft& left)
{
    // A statement replaces the whole line, bounds and value included.
    if (left.range.statement)
        return left.range.statement;
    return "Вне области применимости: " + PlainSymbol(left.range.quantity) + " = " + FormatNumber("%G", left.value) +
           " (" + left.range.reason + " для " + Bounds(left.range) + ")";
}

std::string WarningCountLine(std::size_t steps)
{
    return "Внимание: шагов вне области применимости формул — " + std::to_string(steps) + " (см. отметки).";
}

std::string ConsoleWarning(const RangeLeft& left)
{
    const ValidityRange& r = left.range;
    // An infinite end gets a round bracket and a finite one a square one, as in [8e5, inf).
    return "step " + std::to_string(r.step) + ": " + r.quantity + " = " + FormatNumber("%g", left.value) +
           " outside " + (std::isinf(r.low) ? "(" : "[") + ConsoleBound(r.low) + ", " + ConsoleBound(r.high) +
           (std::isinf(r.high) ? ")" : "]");
}

} // namespace qor

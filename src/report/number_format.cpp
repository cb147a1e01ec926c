/*
 * Turns one number into page text through a printf format, handling undefined values, huge
 * fixed-point values and negative zero before the text is built.
 */
#include "report/number_format.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string_view>

namespace qor {

namespace {

template <typename T>
std::string Format(const char* format, T value)
{
    // With a null buffer of size zero, snprintf returns the length it needs. The second call gets
    // size + 1 so its terminator lands in the slot std::string keeps after its characters.
    const int length = std::snprintf(nullptr, 0, format, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

} // namespace

std::string FormatNumber(const char* format, double value)
{
    if (!std::isfinite(value))
        return kUndefinedValue;
    constexpr double kLargestFixed = 1e15; // beyond this "%f" prints digits nobody reads
    if (std::fabs(value) >= kLargestFixed && std::string_view(format).find('f') != std::string_view::npos)
        return Format("%E", value);
    // A product with a zero factor can be −0: the page shows plain zero.
    return Format(format, value == 0 ? 0.0 : value);
}

std::string FormatNumber(const char* format, int value)
{
    return Format(format, value);
}

std::string FormatWhole(double value)
{
    // trunc goes toward zero: −3.7 shows as −3, and −0.4 becomes −0, which FormatNumber prints as
    // 0.
    return FormatNumber("%.0f", std::trunc(value));
}

std::string SuperscriptExponent(int exponent)
{
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = exponent < 0 ? "⁻" : "";
    for (const char digit : std::to_string(std::abs(exponent)))
        text += digits[digit - '0'];
    return text;
}

} // namespace qor

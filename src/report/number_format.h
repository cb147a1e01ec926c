#pragma once
#include <string>

namespace qor {

inline constexpr const char* kUndefinedValue = "не определено";

// printf formatting of one number: "%f", "%G", "%E" for doubles, "%d" for ints. A value that
// is not a number or infinite reads kUndefinedValue; one too large for fixed notation takes
// the exponent form instead of hundreds of digits.
std::string FormatNumber(const char* format, double value);
std::string FormatNumber(const char* format, int value);
// A power of ten's exponent as superscript digits: -6 is "⁻⁶".
std::string SuperscriptExponent(int exponent);
// The integer part of a value, as a table's whole column shows it; kUndefinedValue for a value
// that is not a number.
std::string FormatWhole(double value);

} // namespace qor

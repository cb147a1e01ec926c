#pragma once
#include <string>

namespace qor {

inline constexpr const char* kUndefinedValue = "не определено";

// printf formatting of one number: "%f", "%G", "%E" for doubles, "%d" for ints. A value that
// is not a number or infinite reads kUndefinedValue; one too large for fixed notation takes
// the exponent form instead of hundreds of digits.
std::string FormatNumber(const char* format, double value);
std::string FormatNumber(const char* format, int value);

} // namespace qor

#pragma once
#include <string>

namespace qor {

// printf formatting of one number: "%f", "%G", "%E" for doubles, "%d" for ints.
std::string FormatNumber(const char* format, double value);
std::string FormatNumber(const char* format, int value);

} // namespace qor

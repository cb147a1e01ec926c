#pragma once
// Cells of the CSV tables the studies and the tolerance analyses write.
#include <string>

namespace qor {

// The shortest text that reads back exactly; empty for a value that is not a number.
std::string CsvNumber(double value);
// In double quotes, a quote inside doubled.
std::string CsvQuoted(const std::string& cell);

} // namespace qor

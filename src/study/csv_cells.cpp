#include "study/csv_cells.h"

#include <charconv>
#include <cmath>

namespace qor {

std::string CsvNumber(double value)
{
    if (!std::isfinite(value))
        return "";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::string CsvQuoted(const std::string& cell)
{
    std::string quoted = "\"";
    for (char c : cell)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace qor

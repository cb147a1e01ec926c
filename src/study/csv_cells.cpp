/*
 * Writes single CSV cells and the bytes a table starts with, following a CsvForm.
 */
#include "study/csv_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qor {

std::string CsvNumber(double value, const CsvForm& form)
{
    if (!std::isfinite(value))
        return "";
    char text[32];
    // to_chars with no format gives the shortest text that reads back exactly; its point then
    // becomes the form's, giving 2,5 in kRussianCsv.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::replace(text, end, '.', form.decimalPoint);
    return std::string(text, end);
}

std::string CsvQuoted(const std::string& cell)
{
    std::string quoted = "\"";
    for (char c : cell)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string CsvStart(const CsvForm& form)
{
    return form.byteOrderMark ? "\xEF\xBB\xBF" : "";
}

} // namespace qor

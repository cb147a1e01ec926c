#pragma once
// Cells of the CSV tables the studies and the tolerance analyses write.
#include <string>

namespace qor {

// How a table is written: plainly for programs (",", a decimal point), or as a spreadsheet in a
// Russian locale opens it (";", a decimal comma, UTF-8 marked by its byte order mark).
struct CsvForm {
    char separator = ',';
    char decimalPoint = '.';
    bool byteOrderMark = false;

    bool operator==(const CsvForm&) const = default;
};
inline constexpr CsvForm kPlainCsv{};
inline constexpr CsvForm kRussianCsv{';', ',', true};

// The shortest text that reads back exactly; empty for a value that is not a number.
std::string CsvNumber(double value, const CsvForm& form = kPlainCsv);
// In double quotes, a quote inside doubled.
std::string CsvQuoted(const std::string& cell);
// What the table begins with: the byte order mark of its form, if any.
std::string CsvStart(const CsvForm& form);

} // namespace qor

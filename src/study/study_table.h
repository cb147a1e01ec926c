#pragma once
// A study as a table: CSV (UTF-8, a header of names and units, an empty cell for a gap, the
// numbers in their shortest exact form, then whether a formula's range was left and why a value
// is missing) and a plain-text listing.
#include "study/csv_cells.h"
#include "study/study.h"

#include <optional>
#include <string>

namespace qor {

std::string StudyCsv(const Study& study, const CsvForm& form = kPlainCsv);

// The numbers of a plain CSV written by StudyCsv: rows of the input and the results, not-a-number
// for an empty cell, and the reason of each row's gap; nullopt for a text that is not such a
// table.
struct StudyTable {
    std::vector<std::string> header;
    std::vector<std::vector<double>> rows;
    std::vector<std::string> reasons; // one per row, empty where nothing is missing
};
std::optional<StudyTable> ReadStudyCsv(const std::string& text);

// Aligned columns, "—" for a gap, "*" after a point computed outside a formula's range, and
// the reason of a gap last.
std::string StudyListing(const Study& study);

// "t_К, °C" — a column's or an axis's name.
std::string ColumnTitle(const char* name, const std::string& unit);
// The input's column, then one for each result.
std::vector<std::string> StudyColumnTitles(const Study& study);

} // namespace qor

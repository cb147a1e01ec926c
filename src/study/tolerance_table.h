#pragma once
// A tolerance analysis as text: every sample as CSV, and the listing of its figures.
#include "study/csv_cells.h"
#include "study/tolerance.h"

#include <string>
#include <vector>

namespace qor {

// A header of the inputs' and the result's names with units and a reason column, then one row
// per sample: its inputs, its result (empty where there is none) and why there is none.
std::string ToleranceCsv(const ToleranceAnalysis& analysis, const CsvForm& form = kPlainCsv);

// The nominal result, the worst case, the Monte Carlo figures, the share past the limit, the
// sensitivities and the samples without a result, line by line.
std::string ToleranceListing(const ToleranceAnalysis& analysis);

// The figures in a few lines, for the chart: nominal, worst case, mean and deviation, the
// percentiles in one line, the share past the limit, the samples without a result.
std::vector<std::string> ToleranceFigures(const ToleranceAnalysis& analysis);

} // namespace qor

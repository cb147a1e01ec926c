#pragma once
// The points of a study as its window lists them: a row a point, "—" for a gap, and a point
// computed outside a formula's range tinted and marked in the last column.
class QTableWidget;

namespace qor {

struct Study;

inline constexpr const char* kGapText = "—";

void FillStudyTable(QTableWidget& table, const Study& study);

} // namespace qor

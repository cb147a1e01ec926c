#pragma once
// The marks of the steps whose formulas were used outside their range, in the warning colour, and
// the second methods beside the key results.
#include "report/report_surface.h"

namespace qor {

class ReportView;

// Under the title: how many steps of the page left their range, when any did.
void DrawRangeCount(ReportView& view, ReportCursor& cursor);

// Under a step: one line for each range it left and for its second method; the cursor moves below
// them.
void DrawRangeWarnings(ReportView& view, ReportCursor& cursor, int step);
// The same for a step of a column that starts at x.
void DrawRangeWarnings(ReportView& view, ReportCursor& cursor, int step, int x);

} // namespace qor

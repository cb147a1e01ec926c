#include "report/range_warnings.h"

#include "document/CQORDoc.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

void DrawRangeCount(ReportView& view, ReportCursor& c)
{
    const std::size_t steps = StepsOutOfRange(view.Results.RangesLeft, view.Doc.Stage);
    if (steps == 0)
        return;
    DrawTextAt(c, view.Colours.WarningColour, view.StepX, c.y, WarningCountLine(steps));
    c.y += c.lineStep + c.lineStep / 2;
}

void DrawRangeWarnings(ReportView& view, ReportCursor& c, int step)
{
    for (const RangeLeft& left : RangesOnPage(view.Results.RangesLeft, view.Doc.Stage))
        if (left.range.step == step) {
            DrawTextAt(c, view.Colours.WarningColour, view.StepX, c.y, WarningLine(left));
            c.y += c.lineStep;
        }
}

} // namespace qor

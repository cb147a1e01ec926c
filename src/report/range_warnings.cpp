#include "report/range_warnings.h"

#include "document/CQORDoc.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

void DrawRangeCount(ReportView& view, ReportCursor& c)
{
    const std::size_t steps = StepsMarked(view.Results.RangesLeft, view.Results.Checks, view.Doc.Stage);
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
    for (const MethodCheck& check : ChecksOnPage(view.Results.Checks, view.Doc.Stage))
        if (check.step == step) {
            const ColorRef colour = ChecksAgree(check) ? view.Colours.CommentColour : view.Colours.WarningColour;
            DrawTextAt(c, colour, view.StepX, c.y, CheckLine(check));
            c.y += c.lineStep;
        }
}

} // namespace qor

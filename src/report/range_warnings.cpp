/*
 * Draws the warnings of a page's steps. Under the title it draws a count of the marked steps.
 * Under a given step it draws each range that step left and each second-method check on the page.
 * Every line drawn advances the shared cursor's y by one line step, so whatever the caller draws
 * next lands beneath.
 */
#include "report/range_warnings.h"

#include "document/CQORDoc.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {

// One line where it fits the page; a column too narrow takes the value on a line of its own.
void DrawCheck(ReportView& view, ReportCursor& c, int x, const MethodCheck& check)
{
    // A check whose methods agree is shown in the comment colour rather than as a warning.
    const ColorRef colour = ChecksAgree(check) ? view.Colours.CommentColour : view.Colours.WarningColour;
    const std::string line = CheckLine(check);
    if (x + c.surface.TextWidth(line) <= view.PageWidth) {
        DrawTextAt(c, colour, x, c.y, line);
        c.y += c.lineStep;
        return;
    }
    DrawTextAt(c, colour, x, c.y, CheckCaption(check));
    c.y += c.lineStep;
    DrawTextAt(c, colour, x, c.y, CheckValue(check));
    c.y += c.lineStep;
}

} // namespace

void DrawRangeCount(ReportView& view, ReportCursor& c)
{
    const std::size_t steps = StepsMarked(view.Results.RangesLeft, view.Results.Checks, view.Doc.Stage);
    if (steps == 0)
        return;
    DrawTextAt(c, view.Colours.WarningColour, view.StepX, c.y, WarningCountLine(steps));
    // A gap of one and a half lines follows the count: with a lineStep of 16, y moves by 24.
    c.y += c.lineStep + c.lineStep / 2;
}

void DrawRangeWarnings(ReportView& view, ReportCursor& c, int step)
{
    DrawRangeWarnings(view, c, step, view.StepX);
}

void DrawRangeWarnings(ReportView& view, ReportCursor& c, int step, int x)
{
    for (const RangeLeft& left : RangesOnPage(view.Results.RangesLeft, view.Doc.Stage))
        if (left.range.step == step) {
            DrawTextAt(c, view.Colours.WarningColour, x, c.y, WarningLine(left));
            c.y += c.lineStep;
        }
    for (const MethodCheck& check : ChecksOnPage(view.Results.Checks, view.Doc.Stage))
        if (check.step == step)
            DrawCheck(view, c, x, check);
}

} // namespace qor

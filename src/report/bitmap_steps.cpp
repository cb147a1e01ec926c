/*
 * Draws one step of a formula-bitmap report: optional comment lines, then the bitmap at x = 10
 * with its formatted value to its right, then a unit after a reserved width. DrawBitmapWithValue
 * records the bitmap's size in the view, and DrawBitmapStep reads it afterwards to place the unit
 * and move the cursor, so it must run before them.
 */
#include "report/bitmap_steps.h"

#include "report/number_format.h"
#include "report/picture.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {
constexpr int kBitmapX = 10;
}

void DrawCommentLine(ReportView& view, ReportCursor& cursor, const char* text)
{
    DrawTextAt(cursor, view.Colours.CommentColour, 0, cursor.y, text);
    cursor.y += cursor.lineStep;
}

void DrawBitmapWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value, int dy)
{
    const PictureSize size =
        view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(bitmap), cursor.surface, kBitmapX, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
    view.NumberText = FormatNumber("%f", value);
    view.TextLine = view.NumberText;
    DrawValueAt(view, cursor, size.width + kBitmapX, cursor.y + dy, view.TextLine);
}

void DrawUnitMark(ReportView& view, ReportCursor& cursor, const UnitMark& unit, int x, int y)
{
    if (unit.bitmap != 0)
        DrawUnit(view, cursor, unit.bitmap, x, y);
    else if (unit.text)
        DrawUnitText(view, cursor, x, y, unit.text);
}

void DrawBitmapStep(ReportView& view, ReportCursor& cursor, const BitmapStep& step)
{
    if (step.group)
        DrawCommentLine(view, cursor, step.group);
    if (step.caption)
        DrawCommentLine(view, cursor, step.caption);
    DrawBitmapWithValue(view, cursor, step.bitmap, step.value, step.dy);
    // Example: with valueWidthLines 8, lineStep 16 and a 40-wide bitmap, the room is 128, and the
    // unit starts at x = 40 + 128 + 10 + unitDx = 178 + unitDx.
    view.ValueWidth = step.valueWidthLines * cursor.lineStep;
    DrawUnitMark(view, cursor, step.unit, view.LastImageWidth + view.ValueWidth + kBitmapX + step.unitDx,
                 cursor.y + step.unitDy);
    cursor.y += view.LastImageHeight;
}

} // namespace qor

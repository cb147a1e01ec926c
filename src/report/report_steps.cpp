/*
 * Draws the recurring pieces of a report step on the cursor's surface: captions, formula pictures
 * and bitmaps with their numbers, plain text and units. Each picture routine records its size in
 * the view's LastImageWidth and LastImageHeight. Numbers go through ReportView::DrawValue, which
 * adds each number's rectangle to ValueRects. The unit routines read ValueRects to move a unit
 * right past any number it would overlap, so a unit must be drawn after the numbers of its line.
 */
#include "report/report_steps.h"

#include "report/picture.h"
#include "report/report_view.h"

#include <algorithm>

namespace qor {

void DrawStepCaption(ReportView& view, ReportCursor& cursor, const std::string& caption)
{
    DrawTextAt(cursor, view.Colours.CommentColour, view.StepX, cursor.y, caption);
}

void DrawPictureWithValue(ReportView& view, ReportCursor& cursor, std::string_view picture, double value,
                          int linesBefore)
{
    // Moves down before drawing: with linesBefore 1, lineStep 16 and y 100 the picture goes at y
    // 116, and the value call then leaves y at 116 plus the picture height.
    cursor.y += linesBefore * cursor.lineStep;
    DrawPictureAt(view, cursor, picture, view.FormulaX);
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, view.LastImageWidth, view.LastImageHeight, value,
                              view.FormulaX, cursor.y);
}

void DrawCaptionAndValue(ReportView& view, ReportCursor& cursor, const std::string& caption, std::string_view picture,
                         double value)
{
    DrawStepCaption(view, cursor, caption);
    DrawPictureWithValue(view, cursor, picture, value);
}

} // namespace qor

namespace qor {

void DrawPictureAt(ReportView& view, ReportCursor& cursor, std::string_view picture, int x)
{
    const PictureSize size = view.DrawFormulaImage(view.Pictures.FormulaImage(picture), cursor.surface, x, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
}

void DrawSchemeAt(ReportView& view, ReportCursor& cursor, int bitmap, int x)
{
    const PictureSize size = view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(bitmap), cursor.surface, x, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
}

void DrawSchemeWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value, int x)
{
    DrawSchemeAt(view, cursor, bitmap, x);
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, view.LastImageWidth, view.LastImageHeight, value, x,
                              cursor.y);
}

void DrawTextAt(ReportCursor& cursor, ColorRef colour, int x, int y, const std::string& text)
{
    cursor.surface.SetTextColour(colour);
    cursor.surface.TextOut(x, y, text);
}

void DrawBitmapWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value)
{
    // Same as DrawSchemeWithValue at FormulaX, but the returned size goes straight to the value
    // instead of being read back from the view.
    const PictureSize size =
        view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(bitmap), cursor.surface, view.FormulaX, cursor.y);
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
    view.DrawValueBesideImage(cursor.lineStep, cursor.surface, size.width, size.height, value, view.FormulaX,
                              cursor.y);
}

int TextEnd(const ReportCursor& cursor, int x, const std::string& text)
{
    return x + cursor.surface.TextWidth(text);
}

void DrawValueAt(ReportView& view, ReportCursor& cursor, int x, int y, const std::string& number)
{
    view.DrawValue(cursor.surface, x, y, number);
}

namespace {

constexpr int kSquareMetre = 232;
constexpr int kUnitGap = 4; // a space of the page font, between a number and a unit moved to clear it
constexpr int kPerSquareMetreRise = 5; // of the square metre above the top of "Вт/"

// How far right a unit meant for x, spanning top to bottom, moves to start past every number
// on its line that begins before it.
int ShiftClearOfValues(const ReportView& view, int x, int top, int bottom)
{
    // Takes the farthest right end, plus the gap, of every recorded number that overlaps the
    // unit's span vertically and starts at or left of x. The overlap is strict, so touching lines
    // don't count, and numbers starting right of x are ignored. Example: a number from 100 to 160
    // and a unit at 150 give 164, a shift of 14; with no such number the shift is 0.
    int at = x;
    for (const PageRect& value : view.ValueRects)
        if (top < value.bottom && value.top < bottom && x >= value.left)
            at = std::max(at, value.right + kUnitGap);
    return at - x;
}

void DrawUnitShifted(ReportView& view, ReportCursor& cursor, int bitmap, int x, int y)
{
    // Monochrome ink takes the text colour, so setting the dimension colour first colours the
    // unit.
    cursor.surface.SetTextColour(view.Colours.DimensionColour);
    cursor.surface.DrawMonochromeBitmap(view.Pictures.ResourceBitmap(bitmap), x, y);
}

} // namespace

void DrawUnit(ReportView& view, ReportCursor& cursor, int bitmap, int x, int y)
{
    const int height = view.Pictures.ResourceBitmap(bitmap).Height();
    DrawUnitShifted(view, cursor, bitmap, x + ShiftClearOfValues(view, x, y, y + height), y);
}

void DrawUnitText(ReportView& view, ReportCursor& cursor, int x, int y, const std::string& unit)
{
    const int shift = ShiftClearOfValues(view, x, y, y + cursor.surface.LineHeight());
    DrawTextAt(cursor, view.Colours.DimensionColour, x + shift, y, unit);
}

void DrawWattsPerSquareMetre(ReportView& view, ReportCursor& cursor, int x, int y)
{
    // The square metre bitmap sits above the text line, so the overlap test spans from its top
    // down to the lower of the text bottom and the bitmap bottom. One shift moves both parts
    // together, and the bitmap starts where the shifted text ends.
    const int metreY = y - kPerSquareMetreRise;
    const int metreBottom = metreY + view.Pictures.ResourceBitmap(kSquareMetre).Height();
    const int shift = ShiftClearOfValues(view, x, metreY, std::max(y + cursor.surface.LineHeight(), metreBottom));
    const std::string watts = "Вт/";
    DrawTextAt(cursor, view.Colours.DimensionColour, x + shift, y, watts);
    DrawUnitShifted(view, cursor, kSquareMetre, TextEnd(cursor, x + shift, watts), metreY);
}

} // namespace qor

#pragma once
// The common shape of a report step: a caption, then formula pictures each with its number.
#include "report/report_surface.h"

#include <string>
#include <string_view>

namespace qor {

class ReportView;

// A caption in the comment colour at (StepX, y); y stays.
void DrawStepCaption(ReportView& view, ReportCursor& cursor, const std::string& caption);

// Some line steps down, the Graf picture at (FormulaX, y), its size kept in the view, and the
// value with "%f" beside it; y ends below the picture.
void DrawPictureWithValue(ReportView& view, ReportCursor& cursor, std::string_view picture, double value,
                          int linesBefore = 1);

// A step caption, then one line lower the picture with its value.
void DrawCaptionAndValue(ReportView& view, ReportCursor& cursor, const std::string& caption, std::string_view picture,
                         double value);

// A Graf picture at (x, y) with no number beside it; its size is kept in the view.
void DrawPictureAt(ReportView& view, ReportCursor& cursor, std::string_view picture, int x);

// A formula bitmap at (x, y) in the formula colour, its size kept in the view.
void DrawSchemeAt(ReportView& view, ReportCursor& cursor, int bitmap, int x);

// A formula bitmap at (x, y) with the value "%f" beside it; y ends below the picture.
void DrawSchemeWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value, int x);

// Text in the given colour.
void DrawTextAt(ReportCursor& cursor, ColorRef colour, int x, int y, const std::string& text);

// The x where text drawn at x ends.
int TextEnd(const ReportCursor& cursor, int x, const std::string& text);

// A number in the answer colour, kept as the one a following unit must clear.
void DrawValueAt(ReportView& view, ReportCursor& cursor, int x, int y, const std::string& number);

// A built-in formula bitmap at (FormulaX, y) in the formula colour, its size kept in the view,
// and the value with "%f" beside it; y ends below the bitmap.
void DrawBitmapWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value);

// Units are drawn in the dimension colour at their place after a number; where the number
// drawn last on their line reaches that place, they start a little past its end instead.
void DrawUnit(ReportView& view, ReportCursor& cursor, int bitmap, int x, int y);
void DrawUnitText(ReportView& view, ReportCursor& cursor, int x, int y, const std::string& unit);
// W/m²: the text "Вт/" at (x, y) and the square metre bitmap after it.
void DrawWattsPerSquareMetre(ReportView& view, ReportCursor& cursor, int x, int y);

} // namespace qor

#pragma once
// The step shape of the reports that draw monochrome formula bitmaps: a sub-caption and a
// caption, the bitmap at (10, y) in the formula colour, its number ("%f") at (w + 10, y + dy)
// in the answer colour, a unit in the dimension colour after a reserved width; then y moves
// below the bitmap.
#include "report/report_surface.h"

namespace qor {

class ReportView;

// A unit bitmap, a unit text or nothing.
struct UnitMark {
    int bitmap = 0;
    const char* text = nullptr;
};

struct BitmapStep {
    const char* group = nullptr;   // a line of its own before the caption
    const char* caption = nullptr; // none: the bitmap follows the previous one directly
    int bitmap = 0;
    double value = 0;
    int dy = 0;                    // of the value below the bitmap's top
    UnitMark unit{};
    int valueWidthLines = 8;       // the room kept for the number, in line steps
    int unitDx = 0;                // of the unit beyond that room
    int unitDy = 0;
};

void DrawBitmapStep(ReportView& view, ReportCursor& cursor, const BitmapStep& step);

// The parts of a step, for steps of another shape.
void DrawCommentLine(ReportView& view, ReportCursor& cursor, const char* text);
// The bitmap and its number; the bitmap's size is kept in the view and y stays.
void DrawBitmapWithValue(ReportView& view, ReportCursor& cursor, int bitmap, double value, int dy);
void DrawUnitMark(ReportView& view, ReportCursor& cursor, const UnitMark& unit, int x, int y);

} // namespace qor

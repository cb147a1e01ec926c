#pragma once
// The common shape of a report step: a caption, then formula pictures each with its number.
#include "report/report_surface.h"

#include <string>
#include <string_view>

namespace qor {

class ReportView;

// A caption in the comment colour at (StepX, y); y stays.
void DrawStepCaption(ReportView& view, ReportCursor& cursor, const std::string& caption);

// One line step down, the Graf picture at (FormulaX, y), its size kept in the view, and the
// value with "%f" beside it; y ends below the picture.
void DrawPictureWithValue(ReportView& view, ReportCursor& cursor, std::string_view picture, double value);

} // namespace qor

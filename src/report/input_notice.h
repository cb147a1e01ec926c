#pragma once
// The notice under the title of a page whose calculation holds inputs outside their fields:
// which they are, what each must be, and that what depends on them is not defined.
#include "document/inputs_outside.h"
#include "report/report_surface.h"

#include <string>

namespace qor {

class ReportView;

// "Площадь шасси = -1 мм²: должно быть число больше нуля и не больше 100 000 000 мм²."
std::string InputOutsideLine(const InputOutside& input);

// Under the title, in the warning colour, when any input lies outside its field; the cursor
// moves below the notice.
void DrawInputsOutside(ReportView& view, ReportCursor& cursor);

} // namespace qor

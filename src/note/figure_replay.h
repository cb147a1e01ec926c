#pragma once
// A figure of the note drawn again as the page drew it: on paper, in a PDF or as a picture.
#include "note/note.h"

namespace qor {

class PictureCatalogue;

void ReplayFigure(const NoteFigure& figure, ReportSurface& surface, const PictureCatalogue& pictures);

} // namespace qor

#pragma once
// A figure of the note drawn again as the page drew it: on paper, in a PDF or as a picture.
#include "note/note.h"

namespace qor {

class PictureCatalogue;

// A picture by its name in the note: a Graf file ("TM.bmp") or a built-in bitmap ("216").
const Picture& NotePicture(const std::string& picture, const PictureCatalogue& pictures);

// A formula picture by its name in the note: a Graf file ("TM.bmp") or a built-in bitmap ("216").
void DrawFormulaPicture(const std::string& picture, ReportSurface& surface, const PictureCatalogue& pictures);

void ReplayFigure(const NoteFigure& figure, ReportSurface& surface, const PictureCatalogue& pictures);

} // namespace qor

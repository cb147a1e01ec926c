#pragma once
// The explanatory note as a vector PDF: A4, the text in a serif face, formulas and figures from
// the pictures' vector forms, the frame and title block when asked.
#include "note/note.h"

#include <QByteArray>
#include <optional>

namespace qor {

class PictureCatalogue;

std::optional<QByteArray> NotePdf(const ExplanatoryNote& note, const NoteLayout& layout, const PictureCatalogue& pictures);

// The face of the note's text, which Debian's fonts-liberation2 carries.
inline constexpr const char* kNoteFontFamily = "Liberation Serif";
inline constexpr int kNotePointSize = 14;
// A formula typeset beside 14 pt text reads well a little larger than on the 16-unit page.
inline constexpr double kFormulaEnlargement = 1.15;

} // namespace qor

#pragma once
// The explanatory note as an OpenDocument text (ODF 1.2): its formulas as formula objects made of
// their MathML, so they stay editable, and the title block as the pages' footer.
#include "note/note.h"
#include "note/note_assets.h"

#include <string>

namespace qor {

// The .odt file's bytes.
std::string OdtOfNote(const ExplanatoryNote& note, const NoteLayout& layout, const NoteAssets& assets);

} // namespace qor

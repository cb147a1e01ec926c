#pragma once
// content.xml of the note and the files it refers to: a formula object per formula, pictures.
#include "note/note.h"
#include "note/note_assets.h"

#include <string>
#include <vector>

namespace qor {

struct PackageFile {
    std::string path; // a folder's path ends in "/" and has no bytes
    std::string mediaType;
    std::string bytes;
};

struct OdtContent {
    std::string xml;
    std::vector<PackageFile> files;
};

// A formula typeset for 14 pt body text reads well at this many times its picture's size.
constexpr double kOdtFormulaScale = 1.15;

OdtContent OdtContentOf(const ExplanatoryNote& note, const NoteLayout& layout, const NoteAssets& assets);

} // namespace qor

#pragma once
// An explanatory note of calculations written whole into an ODT or a PDF file.
#include "note/note.h"

#include <optional>
#include <variant>
#include <string>
#include <vector>

namespace qor {

class CQORDoc;
class PictureCatalogue;
class Prompts;

// A calculation of the note, who answers its questions and the charts (.svg, .png files) that
// end its section, in order.
struct NoteCalculation {
    CQORDoc* doc;
    Prompts* prompts;
    std::vector<std::string> charts = {};
};

// The note of the calculations in their order; each document moves to its last stage. The reason
// when a chart cannot be read (before anything is computed) or a calculation was abandoned
// before its first page.
std::variant<ExplanatoryNote, std::string> ComposeNote(const std::vector<NoteCalculation>& calculations,
                                                       const PictureCatalogue& pictures, bool numberBySections);

// Writes the note into `path`, an .odt or a .pdf; the file is replaced only when written whole.
// The reason on failure.
std::optional<std::string> WriteNote(const ExplanatoryNote& note, const NoteLayout& layout,
                                     const PictureCatalogue& pictures, const std::string& path);

} // namespace qor

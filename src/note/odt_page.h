#pragma once
// The sheet of the note in the word processor: A4 with the margins of a design document. With the
// frame on, the page's margins stop at the frame (20 mm left, 5 mm elsewhere) and the text keeps its
// own place by indents of the paragraphs, so the title block can fill the frame's width.
#include "note/note.h"

#include <string>

namespace qor {

constexpr double kOdtTextWidthMm = 165; // 210 − 30 − 15
// The frame's line; the page's border takes its width from within the frame, on either side.
constexpr double kOdtFrameLineMm = 0.6;

// How far the text stands in from the page's margin on either side.
double OdtTextInsetMm(const NoteLayout& layout);

// "12.5mm", the way ODF writes a length.
std::string Mm(double mm);

// A cell with a black border all round; Writer takes cell styles only as automatic ones.
std::string OdtCellStyle(const std::string& name, const std::string& border, const std::string& padding);

// styles.xml: fonts, paragraph and text styles, the page and its footer.
std::string OdtStyles(const NoteLayout& layout);

} // namespace qor

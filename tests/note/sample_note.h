#pragma once
// A small note of two sections with every kind of block (a chart ends the first), markup
// characters in its texts and the frame on, and pictures that need no page drawn.
#include "note/note.h"
#include "note/note_assets.h"

#include <string>
#include <vector>

namespace qor {

ExplanatoryNote SampleNote();
NoteLayout SampleLayout();

// MathML for every formula but "plain.bmp", which is drawn; every picture is a 2 × 2 PNG.
class SampleAssets : public NoteAssets {
public:
    std::string MathMl(const std::string& picture) const override;
    NoteImage FormulaImage(const std::string& picture) const override;
    NoteImage FigureImage(const NoteFigure& figure) const override;
    NoteImage ChartImage(const NoteChart& chart) const override;
};

// What the note says, in the order it says it: formula numbers and texts with markup characters.
std::vector<std::string> SampleNoteTextsInOrder();

} // namespace qor

#pragma once
// A drawn page read back as running text: step headings, lines of text, formulas with what the
// page writes after them, and the rest (tables of properties, charts, schemes) kept as figures.
#include "note/note.h"
#include "report/colour.h"

#include <functional>
#include <string>
#include <vector>

namespace qor {

struct PageReading {
    // Whether a picture, by its name on the page ("TM.bmp", "216"), is a formula.
    std::function<bool(const std::string& picture)> isFormula;
    TextMeasure measure = NominalTextWidth;
    int lineHeight = 16;
    ColorRef titleColour = ColourRoles{}.HeadingColour;
    ColorRef warningColour = ColourRoles{}.WarningColour;
    ColorRef answerColour = ColourRoles{}.AnswerColour;       // the values a step finds
    ColorRef dimensionColour = ColourRoles{}.DimensionColour; // and their units
};

// The page's blocks from top to bottom; its title and footer are left out. Formulas come
// unnumbered and without explanations: the note numbers them through the document.
std::vector<NoteBlock> PageBlocks(const std::vector<DrawnItem>& items, const PageReading& reading);

// What a built-in unit picture says ("236" is "°C"); empty for any other picture.
std::string UnitOfPicture(const std::string& picture);

} // namespace qor

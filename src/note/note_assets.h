#pragma once
// Where a note's writer takes its pictures from: the formulas' MathML, the pictures drawn and
// the charts attached.
#include "note/note.h"

#include <string>

namespace qor {

struct NoteImage {
    std::string png; // the file's bytes; empty when there is nothing to show
    double widthMm = 0;
    double heightMm = 0;
};

class NoteAssets {
public:
    virtual ~NoteAssets() = default;
    // The <math> element of a formula picture; "" when the picture is no formula.
    virtual std::string MathMl(const std::string& picture) const = 0;
    // The picture as it is drawn, for a formula without MathML.
    virtual NoteImage FormulaImage(const std::string& picture) const = 0;
    virtual NoteImage FigureImage(const NoteFigure& figure) const = 0;
    // A PNG chart as it is, an SVG one drawn sharp enough for the text's width on paper.
    virtual NoteImage ChartImage(const NoteChart& chart) const = 0;
};

} // namespace qor

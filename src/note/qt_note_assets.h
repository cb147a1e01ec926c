#pragma once
// The note's pictures as Qt has them: the formulas' MathML shipped as resources, and formulas
// and figures drawn into PNG for a word processor, the charts attached read from their files.
#include "note/note_assets.h"
#include "note/note_builder.h"

#include <string>
#include <variant>

class QPainter;
class QRectF;

namespace qor {

class PictureCatalogue;

class QtNoteAssets : public NoteAssets {
public:
    explicit QtNoteAssets(const PictureCatalogue& pictures) : pictures_(pictures) {}
    std::string MathMl(const std::string& picture) const override;
    NoteImage FormulaImage(const std::string& picture) const override;
    NoteImage FigureImage(const NoteFigure& figure) const override;
    NoteImage ChartImage(const NoteChart& chart) const override;
    // Whether a picture is a formula, and the keys its explanation lists.
    FormulaTerms Terms() const;

private:
    const PictureCatalogue& pictures_;
};

// The chart in the .svg or .png file; the reason, naming the file, when it cannot be read as one.
std::variant<NoteChart, std::string> ReadNoteChart(const std::string& path);

// Draws the chart into `rect`, an SVG as vectors.
void DrawChart(const NoteChart& chart, QPainter& painter, const QRectF& rect);

} // namespace qor

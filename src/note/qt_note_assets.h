#pragma once
// The note's pictures as Qt has them: the formulas' MathML shipped as resources, and formulas
// and figures drawn into PNG for a word processor.
#include "note/note_assets.h"
#include "note/note_builder.h"

namespace qor {

class PictureCatalogue;

class QtNoteAssets : public NoteAssets {
public:
    explicit QtNoteAssets(const PictureCatalogue& pictures) : pictures_(pictures) {}
    std::string MathMl(const std::string& picture) const override;
    NoteImage FormulaImage(const std::string& picture) const override;
    NoteImage FigureImage(const NoteFigure& figure) const override;
    // Whether a picture is a formula, and the keys its explanation lists.
    FormulaTerms Terms() const;

private:
    const PictureCatalogue& pictures_;
};

} // namespace qor

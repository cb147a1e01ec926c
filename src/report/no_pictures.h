#pragma once
// A catalogue of empty pictures, for computing without drawing.
#include "report/picture.h"

namespace qor {

class NoPictures : public PictureCatalogue {
public:
    const Picture& FormulaImage(std::string_view) const override { return none_; }
    const Picture& ResourceBitmap(int) const override { return none_; }

private:
    Picture none_{"", 0, 0};
};

} // namespace qor

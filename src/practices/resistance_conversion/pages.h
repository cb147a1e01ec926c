#pragma once
// Practice 12 input: the star page and the triangle page; the page current at OK decides
// the direction of the conversion.
#include "practices/resistance_conversion/input.h"
#include "ui/input_sheet.h"

namespace qor {

class PictureCatalogue;
struct InputContext;

// Star -> triangle: R1, R2, R3.
class CPrak_12_1 : public InputPage {
    Q_OBJECT
public:
    CPrak_12_1(const PictureCatalogue& pictures, QWidget* parent = nullptr);
    NumberEdit* R1;
    NumberEdit* R2;
    NumberEdit* R3;
};

// Triangle -> star: R12, R23, R31.
class CPrak_12_2 : public InputPage {
    Q_OBJECT
public:
    CPrak_12_2(const PictureCatalogue& pictures, QWidget* parent = nullptr);
    NumberEdit* R12;
    NumberEdit* R23;
    NumberEdit* R31;
};

class ResistanceConversionSheet : public InputSheet {
    Q_OBJECT
public:
    // With examples the star page gets the example values and the triangle page zeros.
    ResistanceConversionSheet(const ResistanceConversionInput& current, bool examples,
                              const PictureCatalogue& pictures, QWidget* parent = nullptr);
    // The values of both pages, and the direction of the page brought forward.
    void Apply(ResistanceConversionInput& input) const;

    CPrak_12_1* Star;
    CPrak_12_2* Triangle;

protected:
    // The page brought forward is the conversion made; the other page's values wait unused.
    bool TakesPart(int page) const override { return page == CurrentPage(); }
};

bool RunResistanceConversionInput(InputContext& context);

} // namespace qor

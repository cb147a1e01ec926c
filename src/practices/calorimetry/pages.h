#pragma once
// Practice 10 input: the mass, the two temperatures and the material of the body.
#include "materials/material_library.h"
#include "practices/calorimetry/input.h"
#include "ui/input_sheet.h"

#include <vector>

namespace qor {

class MaterialLibraryList;
struct InputContext;

class CPrak_10 : public InputPage {
    Q_OBJECT
public:
    // The list shows records, read from the specific-heat library when the dialog opens.
    CPrak_10(std::vector<MaterialRecord> records, QWidget* parent = nullptr);

    void Show(const CalorimetryInput& input);
    // The index, and the name and specific heat of that record as the list holds them.
    void Apply(CalorimetryInput& input) const;
    QString MissingChoice() const override;

    NumberEdit* M;
    NumberEdit* T1;
    NumberEdit* T2;
    MaterialLibraryList* Material;

private:
    std::vector<MaterialRecord> records_;
};

bool RunCalorimetryInput(InputContext& context);

} // namespace qor

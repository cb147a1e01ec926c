/*
 * Declares the two input pages and the sheet that pairs them. The pages keep their NumberEdit
 * pointers public so that RadiatorSheet can fill them from a RadiatorInput and copy them back in
 * Apply.
 */
#pragma once
// Practice 11 input: the element's data, then the air inside the unit.
#include "practices/radiator/input.h"
#include "ui/input_sheet.h"

class QGridLayout;

namespace qor {

struct InputContext;

class CPrak_11_1 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_11_1(QWidget* parent = nullptr);
    NumberEdit* Phi;
    NumberEdit* Ai;
    NumberEdit* Rin;
    NumberEdit* Rk;
    NumberEdit* tpAllowed;
};

class CPrak_11_2 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_11_2(QWidget* parent = nullptr);
    NumberEdit* tc;
};

class RadiatorSheet : public InputSheet {
    Q_OBJECT
public:
    RadiatorSheet(const RadiatorInput& shown, QWidget* parent = nullptr);
    void Apply(RadiatorInput& input) const;

    CPrak_11_1* Element;
    CPrak_11_2* Air;
};

bool RunRadiatorInput(InputContext& context);

} // namespace qor

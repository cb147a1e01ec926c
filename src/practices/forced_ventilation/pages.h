#pragma once
// Practice 8 input: the case, the parts on the chassis, the air and the heated zone.
#include "practices/forced_ventilation/input.h"
#include "ui/input_sheet.h"

#include <utility>
#include <vector>

namespace qor {

struct InputContext;

class CPrak_81 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_81(QWidget* parent = nullptr);
    NumberEdit* L1;
    NumberEdit* L2;
    NumberEdit* H;
    NumberEdit* Delta;
    NumberEdit* DeltaSh;
    NumberEdit* P;
    NumberEdit* Eps;
};

class CPrak_82 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_82(QWidget* parent = nullptr);
    NumberEdit* M; // whole numbers only
    NumberEdit* D;
    NumberEdit* Hd;
};

class CPrak_83 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_83(QWidget* parent = nullptr);
    NumberEdit* TIn;
    NumberEdit* G;
    NumberEdit* L1;
    NumberEdit* L2;
    NumberEdit* Tc;
};

class ForcedVentilationSheet : public InputSheet {
    Q_OBJECT
public:
    ForcedVentilationSheet(const ForcedVentilationInput& shown, QWidget* parent = nullptr);
    void Apply(ForcedVentilationInput& input) const;

    CPrak_81* Case;
    CPrak_82* Parts;
    CPrak_83* Air;

private:
    // Every real-valued edit with its field, in the order of the pages; the count is apart.
    std::vector<std::pair<NumberEdit*, double ForcedVentilationInput::*>> Fields() const;
};

bool RunForcedVentilationInput(InputContext& context);

} // namespace qor

#pragma once
// Practice 9 input: the case with its chassis and holes, then the air and the heated zone.
#include "practices/perforated_case/input.h"
#include "ui/input_sheet.h"

#include <utility>
#include <vector>

namespace qor {

struct InputContext;

class CPrak_91 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_91(QWidget* parent = nullptr);
    NumberEdit* L1;
    NumberEdit* L2;
    NumberEdit* H;
    NumberEdit* Delta;
    NumberEdit* FSh;
    NumberEdit* P;
    NumberEdit* FHoles;
};

class CPrak_92 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_92(QWidget* parent = nullptr);
    NumberEdit* Tc;
    NumberEdit* L1;
    NumberEdit* L2;
    NumberEdit* HZone;
    NumberEdit* KZ;
};

class PerforatedCaseSheet : public InputSheet {
    Q_OBJECT
public:
    PerforatedCaseSheet(const PerforatedCaseInput& shown, QWidget* parent = nullptr);
    void Apply(PerforatedCaseInput& input) const;

    CPrak_91* Case;
    CPrak_92* Zone;

private:
    // Every edit with its field, in the order of the pages.
    std::vector<std::pair<NumberEdit*, double PerforatedCaseInput::*>> Fields() const;
};

bool RunPerforatedCaseInput(InputContext& context);

} // namespace qor

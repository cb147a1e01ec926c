#pragma once
// Practice 5 input: the case and its boards, the temperatures and pressure, the elements of a board.
#include "practices/cooling_choice/input.h"
#include "ui/input_sheet.h"

#include <array>

class QCheckBox;

namespace qor {

struct InputContext;

class CPrak_51 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_51(QWidget* parent = nullptr);
    NumberEdit* L1;
    NumberEdit* L2;
    NumberEdit* L3;
    NumberEdit* Boards;
};

class CPrak_52 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_52(QWidget* parent = nullptr);
    NumberEdit* Tel;
    NumberEdit* Tamb;
    NumberEdit* H;
};

// One row per kind of element; a row's edits are enabled while its box is ticked, and keep
// their values when it is not.
class CPrak_53 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_53(QWidget* parent = nullptr);
    void Show(const std::array<ElementGroup, kElementKindCount>& groups);
    void Apply(std::array<ElementGroup, kElementKindCount>& groups) const;

    struct Row {
        QCheckBox* enabled;
        NumberEdit* count;
        NumberEdit* power;
        NumberEdit* volume;
    };
    std::array<Row, kElementKindCount> Rows{};

private:
    static void Follow(const Row& row);
};

class CoolingChoiceSheet : public InputSheet {
    Q_OBJECT
public:
    CoolingChoiceSheet(const CoolingChoiceInput& shown, QWidget* parent = nullptr);
    void Apply(CoolingChoiceInput& input) const;

    CPrak_51* Case;
    CPrak_52* Conditions;
    CPrak_53* Elements;

protected:
    std::optional<Conflict> Impossible() const override;
};

bool RunCoolingChoiceInput(InputContext& context);

} // namespace qor

#pragma once
// Practice 4 input: the flow or the velocity, the pipe, the temperatures and the medium; and
// the bend question the computation asks when the radius is not known.
#include "practices/pipe_flow/bend_question.h"
#include "practices/pipe_flow/input.h"
#include "ui/input_sheet.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace qor {

struct InputContext;

class CPrak_4 : public InputPage {
    Q_OBJECT
public:
    explicit CPrak_4(QWidget* parent = nullptr);
    void Show(const PipeFlowInput& input);
    void Apply(PipeFlowInput& input) const;
    int FlowMode() const;

    NumberEdit* FlowOrVelocity;
    NumberEdit* D;
    NumberEdit* L;
    NumberEdit* T;
    NumberEdit* Tw;
    NumberEdit* R;
    QComboBox* Medium;
    QButtonGroup* Mode;

private:
    void FollowMode(int mode);
    QLabel* quantity_;
    QLabel* unit_;
};

bool RunPipeFlowInput(InputContext& context);

// Dialog 351 "Дополнительные данные": is the pipe bent, and its radius.
class CRadius_4 : public QDialog {
    Q_OBJECT
public:
    explicit CRadius_4(double radius, QWidget* parent = nullptr);
    BendAnswer Answer() const;

    QCheckBox* Bent;
    NumberEdit* Radius;

private:
    double shown_;
};

std::optional<BendAnswer> AskBendDialog(QWidget* parent, double radius);

} // namespace qor

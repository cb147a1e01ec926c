/*
 * Edits the practice 4 input and asks the bend question. CPrak_4 is one input page: Show fills its
 * widgets from a PipeFlowInput, and Apply writes them back. RunPipeFlowInput builds a sheet around
 * that page. It shows the example or the document's input, and calls Apply on the document's input
 * only when the sheet is accepted. CRadius_4 is a separate modal dialog asking whether the pipe is
 * bent and what its radius is. AskBendDialog returns its answer, or nothing when the dialog is not
 * accepted.
 */
#include "practices/pipe_flow/pages.h"

#include "document/CQORDoc.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "ui/field_rows.h"
#include "ui/input_flow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Looks up the declared field description of one PipeFlowInput member in kPipeFlowFields, so each
// edit is built from the same description the calculation uses.
const FieldInfo& Field(double PipeFlowInput::*member)
{
    return FieldOf(kPipeFlowFields, member);
}

} // namespace

// The first edit holds either the flow G or the velocity w_in, so it takes the shared
// kFlowOrVelocityField rather than either member's own field.
CPrak_4::CPrak_4(QWidget* parent)
    : InputPage("324", "Практика 4. Ввод исходных данных", parent),
      FlowOrVelocity(AddNumber("1080", kFlowOrVelocityField)), D(AddNumber("1082", Field(&PipeFlowInput::d))),
      L(AddNumber("1083", Field(&PipeFlowInput::L))), T(AddNumber("1084", Field(&PipeFlowInput::t))),
      Tw(AddNumber("1085", Field(&PipeFlowInput::t_w))), R(AddNumber("1087", Field(&PipeFlowInput::R))),
      Medium(new QComboBox(this)), Mode(new QButtonGroup(this)),
      quantity_(NumberedLabel("1079", "Расход/скорость", this)), unit_(NumberedLabel("1088", "л/ч", this))
{
    auto* condition = new QGroupBox("Условие", this);
    auto* radios = new QVBoxLayout(condition);
    const std::pair<const char*, const char*> choices[] = {{"1081", "Известен расход жидкости"},
                                                           {"1001", "Известна скорость"}};
    // Button ids count up from kFlowGiven, so the second radio gets kFlowGiven + 1. FlowMode and
    // Show rely on that id being kVelocityGiven.
    int value = kFlowGiven;
    for (const auto& [number, text] : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), condition);
        radio->setObjectName(number);
        Mode->addButton(radio, value++);
        radios->addWidget(radio);
    }
    // idClicked fires only on a user click, not on setChecked, so Show calls FollowMode itself
    // after checking a button.
    connect(Mode, &QButtonGroup::idClicked, this, &CPrak_4::FollowMode);

    Medium->setObjectName("1086");
    // The combo is editable, so any typed text is stored as the medium. Every text other than
    // kMediumWaterText is treated as air by the ranges and the report.
    Medium->setEditable(true);
    Medium->addItems({QString::fromStdString(kMediumAirText), QString::fromStdString(kMediumWaterText)});
    // Sorting the model puts the two built-in media in alphabetical order, whatever order they
    // were added in.
    Medium->model()->sort(0);

    auto* grid = new QGridLayout(this);
    grid->addWidget(condition, 0, 0, 1, 3);
    // The first row's label and unit follow the mode.
    grid->addWidget(quantity_, 1, 0);
    grid->addWidget(FlowOrVelocity, 1, 1);
    grid->addWidget(unit_, 1, 2);
    AddFieldRow(grid, "Диаметр трубы", {D}, "мм");
    AddFieldRow(grid, "Длина трубы", {L}, "мм");
    AddFieldRow(grid, "Температура", {T}, "°C");
    AddFieldRow(grid, "Температура стенки", {Tw}, "°C");
    // rowCount is the first free row here, so the medium row lands just below the rows AddFieldRow
    // appended.
    const int mediumRow = grid->rowCount();
    grid->addWidget(new QLabel("Среда :", this), mediumRow, 0);
    grid->addWidget(Medium, mediumRow, 1, 1, 2);
    AddFieldRow(grid, "Радиус закругления трубы", {R}, "мм");
    grid->addWidget(new QLabel("(Рекомендуется по умолчанию = 0, если значение потребуется\n"
                               "программа уведомит Вас об этом, с возможностью ввода)",
                               this),
                    grid->rowCount(), 0, 1, 3);
    // Stretching the empty row past the last one keeps the filled rows packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

int CPrak_4::FlowMode() const
{
    // Any other id, including -1 when no radio is checked, counts as flow given.
    return Mode->checkedId() == kVelocityGiven ? kVelocityGiven : kFlowGiven;
}

void CPrak_4::FollowMode(int mode)
{
    const bool velocity = mode == kVelocityGiven;
    quantity_->setText(velocity ? "Скорость" : "Расход жидкости");
    unit_->setText(velocity ? "м/c" : "л/ч"); // a Latin c, as the dialog always wrote it
}

void CPrak_4::Show(const PipeFlowInput& input)
{
    // The stored mode is normalised the same way, so Mode->button(mode) always finds one of the
    // two radios.
    const int mode = input.FlowMode == kVelocityGiven ? kVelocityGiven : kFlowGiven;
    Mode->button(mode)->setChecked(true);
    FollowMode(mode);
    // The shared edit shows w_in in velocity mode and G otherwise. The value of the mode not in
    // use is not shown.
    FlowOrVelocity->SetValue(mode == kVelocityGiven ? input.w_in : input.G);
    D->SetValue(input.d);
    L->SetValue(input.L);
    T->SetValue(input.t);
    Tw->SetValue(input.t_w);
    Medium->setCurrentText(QString::fromStdString(input.Medium));
    R->SetValue(input.R);
}

void CPrak_4::Apply(PipeFlowInput& input) const
{
    input.FlowMode = FlowMode();
    // The reference picks which member the shared edit writes. The member of the other mode keeps
    // its previous value.
    double& flowOrVelocity = input.FlowMode == kVelocityGiven ? input.w_in : input.G;
    // value_or keeps the previous value whenever the edit gives none, so an empty or unreadable
    // edit never clears the input.
    flowOrVelocity = FlowOrVelocity->Value().value_or(flowOrVelocity);
    for (auto [edit, value] : {std::pair{D, &input.d}, {L, &input.L}, {T, &input.t}, {Tw, &input.t_w}, {R, &input.R}})
        *value = edit->Value().value_or(*value);
    input.Medium = Medium->currentText().toStdString();
    // A zero radius means a straight pipe; any nonzero radius marks it bent.
    input.BentPipe = input.R != 0; // a radius given here is a bent pipe's
}

bool RunPipeFlowInput(InputContext& context)
{
    // The sheet lives on the stack and owns the page, so both are gone when this function returns.
    InputSheet sheet("Практика 4. Ввод исходных данных", context.parent);
    auto* page = new CPrak_4(&sheet);
    sheet.AddPage(page);
    // With LoadExamples set, the page starts from the example, but an accepted sheet still writes
    // those values into the document's input.
    page->Show(context.doc.LoadExamples ? PipeFlowExample() : context.doc.In<PipeFlowInput>());
    // On any result other than Accepted, the document's input is left untouched.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(context.doc.In<PipeFlowInput>());
    return true;
}

// shown_ keeps the radius the dialog opened with, as the fallback when the edit gives no value.
CRadius_4::CRadius_4(double radius, QWidget* parent)
    : QDialog(parent), Bent(new QCheckBox("Труба изогнута", this)),
      Radius(new NumberEdit("1087", Field(&PipeFlowInput::R), this)), shown_(radius)
{
    setObjectName("351");
    setWindowTitle("Дополнительные данные");
    Bent->setObjectName("1224");
    Radius->SetValue(radius);
    // The radius edit starts disabled and follows the checkbox, which starts unchecked, through
    // the toggled connection.
    Radius->setEnabled(false);
    connect(Bent, &QCheckBox::toggled, Radius, &QWidget::setEnabled);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bent);
    layout->addWidget(new QLabel("При движении жидкости в изогнутых трубах (коленах, отводах,\n"
                                 "змеевиках) увеличивается турбулентность центробежного эффекта,\n"
                                 "следовательно, коэффициент теплоотдачи в изогнутых трубах выше\n"
                                 "чем в прямых.",
                                 this));
    auto* radiusRow = new QHBoxLayout;
    radiusRow->addWidget(new QLabel("Радиус закругления трубы", this));
    radiusRow->addWidget(Radius);
    radiusRow->addWidget(new QLabel("мм", this));
    layout->addLayout(radiusRow);
    layout->addWidget(new QLabel("Если труба не имеет закруглений, поправочный коэффициент\n"
                                 "не рассчитывается и вместо него подставляется 1.",
                                 this));
    // Only an OK button exists. Closing the dialog any other way rejects it, and AskBendDialog
    // then returns nothing.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

BendAnswer CRadius_4::Answer() const
{
    // The radius is returned even when the box is unticked; the caller decides by the first member
    // whether to use it.
    return {Bent->isChecked(), Radius->Value().value_or(shown_)};
}

std::optional<BendAnswer> AskBendDialog(QWidget* parent, double radius)
{
    CRadius_4 dialog(radius, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Answer();
}

} // namespace qor

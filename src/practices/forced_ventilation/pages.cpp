/*
 * These are the three input pages of practice 8: the case, the parts on the chassis, and the air
 * with the heated zone and the medium. Each page makes its number edits in its initializer list
 * from the field descriptions of kForcedVentilationFields and then lays them out in rows. The
 * sheet owns the pages and pairs every real-valued edit with its member through one list, so
 * filling the edits and writing them back cannot drift apart. The part count m is an int, so it
 * has its own description and is read and written apart from that list.
 */
#include "practices/forced_ventilation/pages.h"

#include "document/CQORDoc.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "ui/field_rows.h"
#include "ui/input_flow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace qor {

namespace {

using In = ForcedVentilationInput;

// Finds a member's description through FieldOf over kForcedVentilationFields, so each edit carries
// the label, unit and domain the calculation's own field table declares.
const FieldInfo& Field(double In::*member)
{
    return FieldOf(kForcedVentilationFields, member);
}

} // namespace

CPrak_81::CPrak_81(QWidget* parent)
    : InputPage("332", "Параметры корпуса", parent), L1(AddNumber("1090", Field(&In::L1))),
      L2(AddNumber("1091", Field(&In::L2))), H(AddNumber("1024", Field(&In::h))),
      Delta(AddNumber("1121", Field(&In::delta))), DeltaSh(AddNumber("1122", Field(&In::deltaSh))),
      P(AddNumber("1123", Field(&In::P))), Eps(AddNumber("1114", Field(&In::eps)))
{
    // The grid takes the page as parent; the stretch on the row after the last one keeps the spare
    // height below the fields.
    auto* grid = new QGridLayout(this);
    AddFieldRow(grid, "Размеры корпуса (мм)", {L1, L2, H});
    AddFieldRow(grid, "Толщина стенок", {Delta}, "мм");
    AddFieldRow(grid, "Толщина шасси", {DeltaSh}, "мм");
    AddFieldRow(grid, "Мощность внутренних источников", {P}, "Вт");
    AddFieldRow(grid, "Степень черноты поверхности корпуса", {Eps});
    grid->setRowStretch(grid->rowCount(), 1);
}

// The count is built from kPartCountField rather than the field table, because m is an int and the
// table holds only double members.
CPrak_82::CPrak_82(QWidget* parent)
    : InputPage("333", "Параметры деталей", parent),
      M(AddNumber("1125", kPartCountField)), D(AddNumber("1126", Field(&In::d))),
      Hd(AddNumber("1127", Field(&In::hd)))
{
    // RequireWhole limits the edit to whole numbers, which Apply then reads through WholeValue.
    M->RequireWhole();
    // The count's grid is made without a parent and only gets one when it is added to the page's
    // layout.
    auto* count = new QGridLayout;
    auto* sizes = new QGroupBox("Размеры деталей :", this);
    auto* sizeGrid = new QGridLayout(sizes);
    AddFieldRow(sizeGrid, "Диаметр", {D}, "мм");
    AddFieldRow(sizeGrid, "Высота", {Hd}, "мм");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(sizes);
    layout->addStretch();
    // The count's row is placed once its grid belongs to the page.
    AddFieldRow(count, "Количество деталей с одной стороны шасси", {M}, "шт.");
}

CPrak_83::CPrak_83(QWidget* parent)
    : InputPage("334", "Другие параметры", parent), TIn(AddNumber("1084", Field(&In::tIn))),
      G(AddNumber("1129", Field(&In::G))), L1(AddNumber("1130", Field(&In::l1))),
      L2(AddNumber("1131", Field(&In::l2))), Tc(AddNumber("1095", Field(&In::tc)))
{
    auto* grid = new QGridLayout(this);
    AddFieldRow(grid, "Температура воздуха на входе в блок", {TIn}, "°C");
    AddFieldRow(grid, "Массовый расход", {G}, "кг/сек");
    AddFieldRow(grid, "Размеры нагретой зоны (мм)", {L1, L2});
    AddFieldRow(grid, "Температура среды", {Tc}, "°C");
    grid->setRowStretch(grid->rowCount(), 1);
}

// The pages get the sheet as parent. Every real edit is filled from shown through the same list
// that Apply uses. The count is filled after that, since that list leaves it out.
ForcedVentilationSheet::ForcedVentilationSheet(const ForcedVentilationInput& shown, QWidget* parent)
    : InputSheet("Практика 8. Ввод исходных данных", parent), Case(new CPrak_81(this)), Parts(new CPrak_82(this)),
      Air(new CPrak_83(this))
{
    AddPage(Case);
    AddPage(Parts);
    AddPage(Air);
    for (const auto& [edit, field] : Fields())
        edit->SetValue(shown.*field);
    Parts->M->SetValue(shown.m);
}

// Each entry pairs an edit with a member pointer, so one loop can both fill the edits and write
// them back. An edit added to a page but left out of this list is neither shown nor applied.
std::vector<std::pair<NumberEdit*, double ForcedVentilationInput::*>> ForcedVentilationSheet::Fields() const
{
    return {{Case->L1, &In::L1},   {Case->L2, &In::L2},       {Case->H, &In::h},       {Case->Delta, &In::delta},
            {Case->DeltaSh, &In::deltaSh}, {Case->P, &In::P}, {Case->Eps, &In::eps},   {Parts->D, &In::d},
            {Parts->Hd, &In::hd},  {Air->TIn, &In::tIn},      {Air->G, &In::G},        {Air->L1, &In::l1},
            {Air->L2, &In::l2},    {Air->Tc, &In::tc}};
}

// value_or keeps the member's current value wherever an edit gives no value, so such a field
// leaves the input as it was instead of zeroing it.
void ForcedVentilationSheet::Apply(ForcedVentilationInput& input) const
{
    for (const auto& [edit, field] : Fields())
        input.*field = edit->Value().value_or(input.*field);
    input.m = Parts->M->WholeValue().value_or(input.m);
}

// With LoadExamples set, the sheet opens on the example. Its values reach the document's input
// only when the dialog is accepted. Cancelling returns false and leaves the input untouched.
bool RunForcedVentilationInput(InputContext& context)
{
    ForcedVentilationInput& input = context.doc.In<ForcedVentilationInput>();
    ForcedVentilationSheet sheet(context.doc.LoadExamples ? ForcedVentilationExample() : input, context.parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(input);
    return true;
}

} // namespace qor

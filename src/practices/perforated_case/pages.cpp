/*
 * Builds the two input pages of the perforated case and the dialog that holds them. Each page
 * creates its number edits from entries of the practice's field table and then lays them out in
 * captioned rows on a grid. The sheet adds both pages and fills every edit from the input it is
 * given. When the dialog is accepted, it copies the edits back into the document. Fields() pairs
 * each edit with its input member, so filling and applying walk the same list.
 */
#include "practices/perforated_case/pages.h"

#include "document/CQORDoc.h"
#include "practices/perforated_case/perforated_case.h"
#include "ui/field_rows.h"
#include "ui/input_flow.h"

#include <QGridLayout>

namespace qor {

namespace {

using In = PerforatedCaseInput;

// Looks up a member's entry in kPerforatedCaseFields, so that each edit takes the description
// declared for its member.
const FieldInfo& Field(double In::*member)
{
    return FieldOf(kPerforatedCaseFields, member);
}

} // namespace

CPrak_91::CPrak_91(QWidget* parent)
    : InputPage("335", "Параметры корпуса", parent), L1(AddNumber("1090", Field(&In::L1))),
      L2(AddNumber("1091", Field(&In::L2))), H(AddNumber("1024", Field(&In::h))),
      Delta(AddNumber("1121", Field(&In::delta))), FSh(AddNumber("1137", Field(&In::FSh))),
      P(AddNumber("1123", Field(&In::P))),
      FHoles(AddNumber("1139", Field(&In::FHoles)))
{
    auto* grid = new QGridLayout(this);
    AddFieldRow(grid, "Размеры корпуса (мм)", {L1, L2, H});
    AddFieldRow(grid, "Толщина стенок", {Delta}, "мм");
    AddFieldRow(grid, "Площадь шасси", {FSh}, "мм²");
    AddFieldRow(grid, "Мощность внутренних источников", {P}, "Вт");
    AddFieldRow(grid, "Суммарная площадь отверстий в корпусе", {FHoles}, "мм²");
    // A stretching empty row under the last row keeps the field rows packed at the top of the
    // page.
    grid->setRowStretch(grid->rowCount(), 1);
}

CPrak_92::CPrak_92(QWidget* parent)
    : InputPage("336", "Другие параметры", parent), Tc(AddNumber("1084", Field(&In::tc))),
      L1(AddNumber("1130", Field(&In::l1))), L2(AddNumber("1131", Field(&In::l2))),
      HZone(AddNumber("1143", Field(&In::hZone))), KZ(AddNumber("1144", Field(&In::KZ)))
{
    auto* grid = new QGridLayout(this);
    AddFieldRow(grid, "Температура воздуха на входе в блок", {Tc}, "°C");
    AddFieldRow(grid, "Размеры нагретой зоны (мм)", {L1, L2, HZone});
    AddFieldRow(grid, "Коэффициент заполнения", {KZ});
    grid->setRowStretch(grid->rowCount(), 1);
}

PerforatedCaseSheet::PerforatedCaseSheet(const PerforatedCaseInput& shown, QWidget* parent)
    : InputSheet("Практика 9. Ввод исходных данных", parent), Case(new CPrak_91(this)), Zone(new CPrak_92(this))
{
    AddPage(Case);
    AddPage(Zone);
    for (const auto& [edit, field] : Fields())
        edit->SetValue(shown.*field);
}

std::vector<std::pair<NumberEdit*, double PerforatedCaseInput::*>> PerforatedCaseSheet::Fields() const
{
    return {{Case->L1, &In::L1},       {Case->L2, &In::L2}, {Case->H, &In::h},         {Case->Delta, &In::delta},
            {Case->FSh, &In::FSh},     {Case->P, &In::P},   {Case->FHoles, &In::FHoles}, {Zone->Tc, &In::tc},
            {Zone->L1, &In::l1},       {Zone->L2, &In::l2}, {Zone->HZone, &In::hZone}, {Zone->KZ, &In::KZ}};
}

void PerforatedCaseSheet::Apply(PerforatedCaseInput& input) const
{
    // An edit that yields no value leaves its member as it was, so an empty or unreadable entry
    // keeps the old number.
    for (const auto& [edit, field] : Fields())
        input.*field = edit->Value().value_or(input.*field);
}

bool RunPerforatedCaseInput(InputContext& context)
{
    PerforatedCaseInput& input = context.doc.In<PerforatedCaseInput>();
    // With examples switched on, the dialog opens on the sample values, but Apply still writes
    // into the document's own input.
    PerforatedCaseSheet sheet(context.doc.LoadExamples ? PerforatedCaseExample() : input, context.parent);
    // A cancelled dialog leaves the input untouched and returns false.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(input);
    return true;
}

} // namespace qor

/*
 * Builds the practice's two input pages and the sheet that holds them: one page takes the
 * element's five values and the other the air temperature. RunRadiatorInput fills the sheet either
 * from the document or from the example, and writes the edits back into the document's
 * RadiatorInput only when the sheet is accepted.
 */
#include "practices/radiator/pages.h"

#include "document/CQORDoc.h"
#include "practices/radiator/radiator.h"
#include "ui/input_flow.h"

#include <QGridLayout>
#include <QLabel>

namespace qor {

namespace {

const QString kSquareMetres = QStringLiteral("м²"); // plain text: a label cuts a superscript off

// One row of a page: what the value is, its edit and its unit.
void AddRow(QGridLayout* grid, NumberEdit* edit, const QString& unit)
{
    const int row = grid->rowCount();
    // The label is the edit's buddy, so its mnemonic moves focus to the edit.
    auto* label = new QLabel(edit->Label(), edit->parentWidget());
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, edit->parentWidget()), row, 2);
}

// An empty stretching row below the last row keeps the rows at the top, and the stretch on column
// 1 widens the edits.
void Finish(QGridLayout* grid)
{
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(1, 1);
}

} // namespace

// Each edit takes the field description found in kRadiatorFields by its member pointer.
CPrak_11_1::CPrak_11_1(QWidget* parent)
    : InputPage("375", "Данные элемента", parent),
      Phi(AddNumber("1175", FieldOf(kRadiatorFields, &RadiatorInput::Phi))),
      Ai(AddNumber("1201", FieldOf(kRadiatorFields, &RadiatorInput::Ai))),
      Rin(AddNumber("1202", FieldOf(kRadiatorFields, &RadiatorInput::Rin))),
      Rk(AddNumber("1203", FieldOf(kRadiatorFields, &RadiatorInput::Rk))),
      tpAllowed(AddNumber("1204", FieldOf(kRadiatorFields, &RadiatorInput::tpAllowed)))
{
    auto* grid = new QGridLayout(this);
    AddRow(grid, Phi, "Вт");
    AddRow(grid, Ai, kSquareMetres);
    AddRow(grid, Rin, "К/Вт");
    AddRow(grid, Rk, "К/Вт");
    AddRow(grid, tpAllowed, "°C");
    Finish(grid);
}

CPrak_11_2::CPrak_11_2(QWidget* parent)
    : InputPage("376", "Дополнительные данные", parent), tc(AddNumber("1026", FieldOf(kRadiatorFields, &RadiatorInput::tc)))
{
    auto* grid = new QGridLayout(this);
    AddRow(grid, tc, "°C");
    Finish(grid);
}

RadiatorSheet::RadiatorSheet(const RadiatorInput& shown, QWidget* parent)
    : InputSheet("Практика 11. Ввод исходных данных", parent), Element(new CPrak_11_1(this)), Air(new CPrak_11_2(this))
{
    AddPage(Element);
    AddPage(Air);
    // Shows the starting values, either the document's or the example's.
    Element->Phi->SetValue(shown.Phi);
    Element->Ai->SetValue(shown.Ai);
    Element->Rin->SetValue(shown.Rin);
    Element->Rk->SetValue(shown.Rk);
    Element->tpAllowed->SetValue(shown.tpAllowed);
    Air->tc->SetValue(shown.tc);
}

void RadiatorSheet::Apply(RadiatorInput& input) const
{
    // value_or keeps the current value for any edit without a number, so an empty or unreadable
    // field leaves that input unchanged.
    input.Phi = Element->Phi->Value().value_or(input.Phi);
    input.Ai = Element->Ai->Value().value_or(input.Ai);
    input.Rin = Element->Rin->Value().value_or(input.Rin);
    input.Rk = Element->Rk->Value().value_or(input.Rk);
    input.tpAllowed = Element->tpAllowed->Value().value_or(input.tpAllowed);
    input.tc = Air->tc->Value().value_or(input.tc);
}

bool RunRadiatorInput(InputContext& context)
{
    RadiatorInput& input = context.doc.In<RadiatorInput>();
    // With LoadExamples set, the sheet only shows the example; the example values reach the
    // document through Apply, and only on OK.
    RadiatorSheet sheet(context.doc.LoadExamples ? RadiatorExample() : input, context.parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(input);
    return true;
}

} // namespace qor

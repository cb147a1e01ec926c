/*
 * Builds a single-page input dialog of three number edits beside a group box that holds the
 * specific-heat library list. RunCalorimetryInput shows the document input or the example fields.
 * On acceptance it copies the edits and the chosen material's index, name and specific heat into
 * the document.
 */
#include "practices/calorimetry/pages.h"

#include "document/CQORDoc.h"
#include "practices/calorimetry/calorimetry.h"
#include "ui/input_flow.h"
#include "ui/material_list.h"
#include "ui/message_box_prompts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qor {

CPrak_10::CPrak_10(std::vector<MaterialRecord> records, QWidget* parent)
    : InputPage("355", "Практика 10. Ввод исходных данных", parent), M(AddNumber("1175", FieldOf(kCalorimetryFields, &CalorimetryInput::m))),
      T1(AddNumber("1180", FieldOf(kCalorimetryFields, &CalorimetryInput::t1))),
      T2(AddNumber("1181", FieldOf(kCalorimetryFields, &CalorimetryInput::t2))),
      Material(new MaterialLibraryList("1183", "Удельная теплоемкость", "1182", "UD_TEPL", this)),
      records_(std::move(records))
{
    auto* fields = new QGridLayout;
    int row = 0;
    // Each row holds a caption from the edit's field name, the edit and its unit. The stretch row
    // beneath keeps the rows packed at the top.
    for (const auto& [edit, unit] : {std::pair{M, "г."}, std::pair{T1, "°C"}, std::pair{T2, "°C"}}) {
        auto* label = new QLabel(edit->FieldName(), this);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        fields->addWidget(new QLabel(unit, this), row, 2);
        ++row;
    }
    fields->setRowStretch(row, 1);
    auto* box = new QGroupBox("Материал", this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(Material);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(box, 1);
}

// The list receives its records here and selects MaterialIndex; with the example fields, that is
// the example's index.
void CPrak_10::Show(const CalorimetryInput& input)
{
    M->SetValue(input.m);
    T1->SetValue(input.t1);
    T2->SetValue(input.t2);
    Material->SetRecords(records_, input.MaterialIndex);
}

// Unlike the bolted joint pages, this takes the name and specific heat from the list row at
// acceptance. Empty edits keep their old values, and with no row selected the material stays as it
// was.
void CPrak_10::Apply(CalorimetryInput& input) const
{
    input.m = M->Value().value_or(input.m);
    input.t1 = T1->Value().value_or(input.t1);
    input.t2 = T2->Value().value_or(input.t2);
    if (Material->HasRecord()) {
        input.MaterialIndex = Material->CurrentIndex();
        input.MaterialName = Material->CurrentName();
        input.c = Material->CurrentValue();
    }
}

QString CPrak_10::MissingChoice() const
{
    return Material->HasRecord() ? QString() : "Выберите материал тела в списке.";
}

// The page is parented to the sheet. Cancelling returns false and leaves the document as it was.
bool RunCalorimetryInput(InputContext& context)
{
    CQORDoc& doc = context.doc;
    MessageBoxPrompts prompts(context.parent);
    InputSheet sheet("Практика 10. Ввод исходных данных", context.parent);
    auto* page = new CPrak_10(
        MaterialLibraryList::ReadRecordsOrBuiltin(doc.WorkDir, MaterialLibraryKind::SpecificHeat, prompts), &sheet);
    sheet.AddPage(page);
    page->Show(doc.LoadExamples ? CalorimetryExampleFields() : doc.In<CalorimetryInput>());
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(doc.In<CalorimetryInput>());
    return true;
}

} // namespace qor

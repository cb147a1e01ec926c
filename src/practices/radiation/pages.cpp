/*
 * Builds the Practice 2 input page: a box for the first body, a box for the second body or the
 * medium, radio groups for the heat-exchange case and for diameter or area sizes, and two material
 * lists that share one set of emissivity records read in the constructor. Show loads a
 * RadiationInput into the widgets, then runs FollowCase and FollowSize so that labels, units and
 * enabled fields match the stored choices. Apply writes the edits back and keeps old values where
 * a field is empty or no radio is checked. MissingChoice holds the sheet open while a needed
 * material is unselected, and RunRadiationInput writes to the document only when the sheet is
 * accepted.
 */
#include "practices/radiation/pages.h"

#include "document/CQORDoc.h"
#include "practices/radiation/radiation.h"
#include "ui/field_rows.h"
#include "ui/input_flow.h"
#include "ui/material_list.h"
#include "ui/message_box_prompts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Each pair becomes one radio button: the first string is its object name and its position is its
// button id, counting from 0. So checkedId() and button(id) follow the order of the list. The
// group and the layout are parented to box.
QButtonGroup* Radios(QGroupBox* box, std::initializer_list<std::pair<const char*, const char*>> choices,
                     Qt::Orientation orientation)
{
    auto* group = new QButtonGroup(box);
    QBoxLayout* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                                     : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    int value = 0;
    for (const auto& [number, text] : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), box);
        // The object name carries the pair's number string; the id is what the rest of the page
        // reads.
        radio->setObjectName(number);
        group->addButton(radio, value++);
        layout->addWidget(radio);
    }
    return group;
}

} // namespace

// AddNumber gives each edit the field info declared for its RadiationInput member. The material
// lists stay empty until Show hands them the records.
CPrak_2::CPrak_2(const std::filesystem::path& workDir, Prompts& prompts, QWidget* parent)
    : InputPage("316", "Практика 2. Ввод исходных данных", parent), D1(AddNumber("1041", FieldOf(kRadiationFields, &RadiationInput::d1))),
      D2(AddNumber("1044", FieldOf(kRadiationFields, &RadiationInput::d2))), T1(AddNumber("1042", FieldOf(kRadiationFields, &RadiationInput::t1))),
      T2(AddNumber("1045", FieldOf(kRadiationFields, &RadiationInput::t2))),
      Material1(new MaterialLibraryList("1067", "Степень черноты тела - ", "1068", "E1", this)),
      Material2(new MaterialLibraryList("1069", "Степень черноты тела -", "1070", "E2", this))
{
    // Row 0 holds the size, row 1 the temperature, and rows 2–3 the material label and list,
    // spanning all three columns.
    auto* first = new QGroupBox("Данные для 1 случая :", this);
    auto* firstGrid = new QGridLayout(first);
    sizeLabel1_ = NumberedLabel("1077", "Диаметр/площадь 1 тела", first);
    firstGrid->addWidget(sizeLabel1_, 0, 0);
    firstGrid->addWidget(D1, 0, 1);
    // The unit label is kept as a member so that FollowSize can switch it between mm and mm².
    sizeUnit1_ = new QLabel("мм", first);
    firstGrid->addWidget(sizeUnit1_, 0, 2);
    firstGrid->addWidget(new QLabel("Температура 1 тела", first), 1, 0);
    firstGrid->addWidget(T1, 1, 1);
    firstGrid->addWidget(new QLabel("°C", first), 1, 2);
    firstGrid->addWidget(new QLabel("Наименование 1 материала :", first), 2, 0, 1, 3);
    firstGrid->addWidget(Material1, 3, 0, 1, 3);

    auto* second = new QGroupBox("Данные для 2 и 3 случая :", this);
    auto* secondGrid = new QGridLayout(second);
    sizeLabel2_ = NumberedLabel("1078", "Диаметр/площадь 2 тела", second);
    // This label is kept because FollowCase renames it between the second body's temperature and
    // the medium's.
    temperatureLabel2_ = NumberedLabel("1226", "Темп тела/среды", second);
    secondGrid->addWidget(sizeLabel2_, 0, 0);
    secondGrid->addWidget(D2, 0, 1);
    sizeUnit2_ = new QLabel("мм", second);
    secondGrid->addWidget(sizeUnit2_, 0, 2);
    secondGrid->addWidget(temperatureLabel2_, 1, 0);
    secondGrid->addWidget(T2, 1, 1);
    secondGrid->addWidget(new QLabel("°C", second), 1, 2);
    secondGrid->addWidget(new QLabel("Наименование 2 материала :", second), 2, 0, 1, 3);
    secondGrid->addWidget(Material2, 3, 0, 1, 3);

    auto* caseBox = new QGroupBox("Выберите случай теплообмена", this);
    Case = Radios(caseBox,
                  {{"1047", "1 - Теплообмен излучением поверхности 1 с окружающей и неограниченной средой."},
                   {"1001", "2 - Теплообмен между неограниченными плоскопараллельными плоскостями"},
                   {"1002", "3 - Теплообмен между телом и его оболочкой."}},
                  Qt::Vertical);
    auto* sizeBox = new QGroupBox("Тип расчета (диаметр/площадь)", this);
    Size = Radios(sizeBox, {{"1048", "Диаметр"}, {"1031", "Площадь"}}, Qt::Horizontal);
    // idClicked fires only on a user's click, not on setChecked, so Show calls both Follow methods
    // itself after checking the stored buttons.
    connect(Case, &QButtonGroup::idClicked, this, &CPrak_2::FollowCase);
    connect(Size, &QButtonGroup::idClicked, this, &CPrak_2::FollowSize);

    auto* grid = new QGridLayout(this);
    grid->addWidget(first, 0, 0);
    grid->addWidget(second, 0, 1);
    grid->addWidget(caseBox, 1, 0, 1, 2);
    grid->addWidget(sizeBox, 2, 0, 1, 2);

    // The records are read once here; each Show passes the same vector to both lists.
    records_ = MaterialLibraryList::ReadRecordsOrBuiltin(workDir, MaterialLibraryKind::Emissivity, prompts);
}

// Any case id other than kIntoMedium, -1 included, counts as having a second body and enables its
// size and material.
void CPrak_2::FollowCase(int radiationCase)
{
    const bool secondBody = radiationCase != kIntoMedium;
    D2->setEnabled(secondBody);
    Material2->setEnabled(secondBody);
    temperatureLabel2_->setText(secondBody ? "Температура 2 тела" : "Температура среды");
}

// Any mode other than kAreas is treated as diameters. Both bodies always share one label text and
// one unit.
void CPrak_2::FollowSize(int sizeMode)
{
    const QString text = sizeMode == kAreas ? "Площадь" : "Диаметр";
    sizeLabel1_->setText(text);
    sizeLabel2_->setText(text);
    const QString unit = sizeMode == kAreas ? "мм²" : "мм";
    sizeUnit1_->setText(unit);
    sizeUnit2_->setText(unit);
    // Swapping the field info lets each edit's bound, symbol and meaning follow the size kind.
    D1->SetField(SizeField(&RadiationInput::d1, sizeMode));
    D2->SetField(SizeField(&RadiationInput::d2, sizeMode));
}

// Values go in first, then the radios. button() gives null for an id that is not in the group, so
// such an id leaves that group unchecked, while the Follow calls still run with the stored id.
void CPrak_2::Show(const RadiationInput& input)
{
    D1->SetValue(input.d1);
    D2->SetValue(input.d2);
    T1->SetValue(input.t1);
    T2->SetValue(input.t2);
    // The stored indices m1 and m2 choose each list's entry among the shared records.
    Material1->SetRecords(records_, input.m1);
    Material2->SetRecords(records_, input.m2);
    if (QAbstractButton* radio = Case->button(input.RadiationCase))
        radio->setChecked(true);
    if (QAbstractButton* radio = Size->button(input.SizeMode))
        radio->setChecked(true);
    FollowCase(input.RadiationCase);
    FollowSize(input.SizeMode);
}

// An empty string means nothing is missing. The second material is required unless the checked
// case is kIntoMedium, so with no case checked (checkedId -1) it is still required.
QString CPrak_2::MissingChoice() const
{
    if (!Material1->HasRecord())
        return "Выберите материал 1 тела в списке.";
    if (!Material2->HasRecord() && Case->checkedId() != kIntoMedium)
        return "Выберите материал 2 тела в списке.";
    return {};
}

// value_or keeps the stored number when an edit gives no value. checkedId() is -1 when no button
// is checked, which leaves the stored mode and case in place.
void CPrak_2::Apply(RadiationInput& input) const
{
    input.d1 = D1->Value().value_or(input.d1);
    input.d2 = D2->Value().value_or(input.d2);
    input.t1 = T1->Value().value_or(input.t1);
    input.t2 = T2->Value().value_or(input.t2);
    if (Size->checkedId() >= 0)
        input.SizeMode = Size->checkedId();
    if (Case->checkedId() >= 0)
        input.RadiationCase = Case->checkedId();
    // The names and emissivities as read from the library when the page opened.
    if (Material1->HasRecord()) {
        // The index, name and emissivity are copied together, so the report shows the same record
        // that was chosen.
        input.m1 = Material1->CurrentIndex();
        input.name1 = Material1->CurrentName();
        input.eps1 = Material1->CurrentValue();
    }
    if (Material2->HasRecord()) {
        input.m2 = Material2->CurrentIndex();
        input.name2 = Material2->CurrentName();
        input.eps2 = Material2->CurrentValue();
    }
}

// The page is parented to the sheet. With LoadExamples set, it opens on the example built from the
// working directory rather than the stored input. The document's input changes only after
// Accepted, through Apply; a cancel returns false and leaves it as it was.
bool RunRadiationInput(InputContext& context)
{
    MessageBoxPrompts prompts(context.parent);
    InputSheet sheet("Практика 2. Ввод исходных данных", context.parent);
    auto* page = new CPrak_2(context.doc.WorkDir, prompts, &sheet);
    sheet.AddPage(page);
    page->Show(context.doc.LoadExamples ? RadiationExample(context.doc.WorkDir) : context.doc.In<RadiationInput>());
    if (sheet.exec() != QDialog::Accepted)
        return false;
    page->Apply(context.doc.In<RadiationInput>());
    return true;
}

} // namespace qor

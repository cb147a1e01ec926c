/*
 * Builds the practice's input dialog: four part pages, each with a diameter, a length and a
 * material list, plus a temperature page, all gathered in one sheet. RunBoltedJointInput fills the
 * sheet from the document or the example and runs it modally. Only on acceptance does it write the
 * edited sizes, indices and temperature back into the document input. The pages never set names or
 * conductivities; the computation supplies those through the chosen indices.
 */
#include "practices/bolted_joint/pages.h"

#include "document/CQORDoc.h"
#include "materials/builtin_materials.h"
#include "practices/bolted_joint/bolted_joint.h"
#include "ui/input_flow.h"
#include "ui/material_list.h"
#include "ui/message_box_prompts.h"

#include <QGridLayout>
#include <QLabel>

namespace qor {

namespace {

constexpr MaterialLibraryKind kMetals = MaterialLibraryKind::Conductivity;
constexpr MaterialLibraryKind kInsulators = MaterialLibraryKind::InsulatorConductivity;

// Lays out one row of caption, edit and millimetre label in columns 0 to 2. Both labels are
// parented to the edit's parent widget, and the buddy lets the caption's shortcut focus the edit.
void AddSize(QGridLayout* grid, int row, const QString& text, NumberEdit* edit)
{
    auto* label = new QLabel(text, edit->parentWidget());
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel("мм", edit->parentWidget()), row, 2);
}

} // namespace

// The Layout's member pointers pick the entries of kBoltedJointFields that give the two edits
// their domain and names. The list receives its records later, in Show.
JointPartPage::JointPartPage(const Layout& layout, std::vector<MaterialRecord> records, QWidget* parent)
    : InputPage(layout.dialog, layout.caption, parent),
      Diameter(AddNumber(layout.diameterId, FieldOf(kBoltedJointFields, layout.diameter))),
      Length(AddNumber(layout.lengthId, FieldOf(kBoltedJointFields, layout.length))),
      Material(new MaterialLibraryList(layout.listId, "Коэффициент теплопроводности -", "1072", "K1", this)),
      layout_(layout), records_(std::move(records))
{
    auto* grid = new QGridLayout(this);
    AddSize(grid, 0, layout.diameterText, Diameter);
    AddSize(grid, 1, layout.lengthText, Length);
    grid->addWidget(new QLabel("Материал", this), 2, 0, 1, 3);
    grid->addWidget(Material, 3, 0, 1, 3);
    grid->setRowStretch(3, 1);
}

// The material argument is the index in records_ that the list selects.
void JointPartPage::Show(double diameter, double length, int material)
{
    Diameter->SetValue(diameter);
    Length->SetValue(length);
    Material->SetRecords(records_, material);
}

// An edit with no value keeps the field as it was, and an unselected list leaves the index alone,
// so an untouched page changes nothing.
void JointPartPage::Apply(double& diameter, double& length, int& material) const
{
    diameter = Diameter->Value().value_or(diameter);
    length = Length->Value().value_or(length);
    if (Material->HasRecord())
        material = Material->CurrentIndex();
}

// Returns an empty string when the choice is acceptable. The page's list may hold library rows
// beyond the built-in ones. If the built-in count were, say, 40, a row at index 40 or later would
// be refused, because the computation could not look it up.
QString JointPartPage::MissingChoice() const
{
    if (!Material->HasRecord())
        return QString("Выберите материал %1 в списке.").arg(layout_.part);
    if (const int count = BuiltinMaterialCount(layout_.library); Material->CurrentIndex() >= count)
        return QString("Материала «%1» нет во встроенном списке программы, из которого расчет берет "
                       "теплопроводность. Выберите материал %2 среди первых %3 строк списка.")
            .arg(QString::fromStdString(Material->CurrentName()), layout_.part)
            .arg(count);
    return {};
}

// Each subclass fixes only the Layout: the control ids, the captions, the part's name for the
// prompts, the library kind and the input members it edits.
CPrak_31::CPrak_31(std::vector<MaterialRecord> metals, QWidget* parent)
    : JointPartPage({"317", " Параметры болта", "1049", "Диаметр", "1051", "Расстояние от основания\nболта до гайки",
                     "1071", "болта", kMetals, &BoltedJointInput::d_b, &BoltedJointInput::l_b},
                    std::move(metals), parent)
{
}

CPrak_32::CPrak_32(std::vector<MaterialRecord> metals, QWidget* parent)
    : JointPartPage({"318", "Параметры гайки", "1053", "Диаметр", "1054", "Высота", "1064", "гайки", kMetals,
                     &BoltedJointInput::d_n, &BoltedJointInput::h_n},
                    std::move(metals), parent)
{
}

CPrak_33::CPrak_33(std::vector<MaterialRecord> metals, QWidget* parent)
    : JointPartPage({"319", "Параметры шайбы", "1056", "Диаметр", "1057", "Толщина", "1058", "шайбы", kMetals,
                     &BoltedJointInput::d_w, &BoltedJointInput::delta_w},
                    std::move(metals), parent)
{
}

// This is the only part page on the insulators library, matching the list LoadBoltedJointBlock
// checks m_i against.
CPrak_34::CPrak_34(std::vector<MaterialRecord> insulators, QWidget* parent)
    : JointPartPage({"320", "Параметры изоляционной шайбы", "1059", "Внешний диаметр", "1060", "Толщина", "1061",
                     "изоляционной шайбы", kInsulators, &BoltedJointInput::d_i, &BoltedJointInput::delta_i},
                    std::move(insulators), parent)
{
}

// The temperature page holds a single edit for delta_t, which takes its domain from
// kBoltedJointFields.
CPrak_35::CPrak_35(QWidget* parent)
    : InputPage("321", "Температура", parent), DeltaT(AddNumber("1063", FieldOf(kBoltedJointFields, &BoltedJointInput::delta_t)))
{
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel("Разность температур", this);
    label->setBuddy(DeltaT);
    grid->addWidget(label, 0, 0);
    grid->addWidget(DeltaT, 0, 1);
    grid->addWidget(new QLabel("°C", this), 0, 2);
    grid->setRowStretch(1, 1);
}

// The pages are added as bolt, nut, washer, insulator and temperature, then filled from shown.
// Each of the three metal pages gets its own copy of the metals records.
BoltedJointSheet::BoltedJointSheet(const BoltedJointInput& shown, const std::vector<MaterialRecord>& metals,
                                   std::vector<MaterialRecord> insulators, QWidget* parent)
    : InputSheet("Практика 3. Ввод исходных данных", parent), Bolt(new CPrak_31(metals, this)),
      Nut(new CPrak_32(metals, this)), Washer(new CPrak_33(metals, this)),
      Insulator(new CPrak_34(std::move(insulators), this)), Temperature(new CPrak_35(this))
{
    for (InputPage* page : std::initializer_list<InputPage*>{Bolt, Nut, Washer, Insulator, Temperature})
        AddPage(page);
    Bolt->Show(shown.d_b, shown.l_b, shown.m_b);
    Nut->Show(shown.d_n, shown.h_n, shown.m_n);
    Washer->Show(shown.d_w, shown.delta_w, shown.m_w);
    Insulator->Show(shown.d_i, shown.delta_i, shown.m_i);
    Temperature->DeltaT->SetValue(shown.delta_t);
}

// Writes back in the same part order the constructor read. The names and conductivities are left
// untouched.
void BoltedJointSheet::Apply(BoltedJointInput& input) const
{
    Bolt->Apply(input.d_b, input.l_b, input.m_b);
    Nut->Apply(input.d_n, input.h_n, input.m_n);
    Washer->Apply(input.d_w, input.delta_w, input.m_w);
    Insulator->Apply(input.d_i, input.delta_i, input.m_i);
    input.delta_t = Temperature->DeltaT->Value().value_or(input.delta_t);
}

// Returns false on cancel and leaves the document unchanged. With LoadExamples set, the sheet
// opens on the example values, yet acceptance still writes into the document input. Each library
// is read from WorkDir, falling back to the built-in list, and any messages go through prompts.
bool RunBoltedJointInput(InputContext& context)
{
    CQORDoc& doc = context.doc;
    MessageBoxPrompts prompts(context.parent);
    BoltedJointSheet sheet(
        doc.LoadExamples ? BoltedJointExample() : doc.In<BoltedJointInput>(),
        MaterialLibraryList::ReadRecordsOrBuiltin(doc.WorkDir, MaterialLibraryKind::Conductivity, prompts),
        MaterialLibraryList::ReadRecordsOrBuiltin(doc.WorkDir, MaterialLibraryKind::InsulatorConductivity, prompts),
        context.parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(doc.In<BoltedJointInput>());
    return true;
}

} // namespace qor

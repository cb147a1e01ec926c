/*
 * Builds practice 5's input dialog from three pages: the case and boards, the temperatures and
 * pressure, and one row per element kind. The sheet's constructor fills every edit from the input
 * it is shown, and Apply copies the edits back into an input. Impossible checks the entries before
 * acceptance. RunCoolingChoiceInput writes into the document only when the dialog is accepted.
 */
#include "practices/cooling_choice/pages.h"

#include "document/CQORDoc.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "ui/field_rows.h"
#include "ui/input_flow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace qor {

namespace {

constexpr int kCaseBitmap = 329;

// Looks the field description up by member pointer, so labels and domains come from
// kCoolingChoiceFields.
const FieldInfo& Field(double CoolingChoiceInput::*member)
{
    return FieldOf(kCoolingChoiceFields, member);
}

// An edit with no value leaves the previous value in place.
void Take(const NumberEdit* edit, double& value)
{
    value = edit->Value().value_or(value);
}

} // namespace

CPrak_51::CPrak_51(QWidget* parent)
    : InputPage("326", "Параметрические данные", parent), L1(AddNumber("1090", Field(&CoolingChoiceInput::L1))),
      L2(AddNumber("1091", Field(&CoolingChoiceInput::L2))), L3(AddNumber("1092", Field(&CoolingChoiceInput::L3))),
      Boards(AddNumber("1093", kBoardCountField))
{
    // The board count must be a whole number, like each element row's count.
    Boards->RequireWhole();
    auto* sizes = new QGroupBox("Размеры", this);
    auto* sizeGrid = new QGridLayout(sizes);
    AddFieldRow(sizeGrid, "L1 (мм)", {L1});
    AddFieldRow(sizeGrid, "L2 (мм)", {L2});
    AddFieldRow(sizeGrid, "L3 (мм)", {L3});
    auto* picture = new QLabel(this);
    // The picture is named and loaded by the same number.
    picture->setObjectName(QString::number(kCaseBitmap));
    picture->setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(kCaseBitmap)));

    auto* grid = new QGridLayout(this);
    // The size group spans three columns of row 0, and the picture takes column 3 beside it.
    grid->addWidget(sizes, 0, 0, 1, 3);
    AddFieldRow(grid, "Число плат", {Boards}, "шт.");
    grid->addWidget(picture, 0, 3, 2, 1, Qt::AlignCenter);
    // The stretch below the rows keeps the fields packed at the top.
    grid->setRowStretch(2, 1);
}

CPrak_52::CPrak_52(QWidget* parent)
    : InputPage("327", "Температура, давление", parent),
      Tel(AddNumber("1094", Field(&CoolingChoiceInput::t_el))),
      Tamb(AddNumber("1095", Field(&CoolingChoiceInput::t_amb))), H(AddNumber("1096", Field(&CoolingChoiceInput::H)))
{
    auto* grid = new QGridLayout(this);
    AddFieldRow(grid, "Температура корпуса элементов", {Tel}, "°C");
    AddFieldRow(grid, "Температура среды", {Tamb}, "°C");
    AddFieldRow(grid, "Давление среды", {H}, "x10<sup>5</sup> Па");
    grid->setRowStretch(grid->rowCount(), 1);
}

CPrak_53::CPrak_53(QWidget* parent) : InputPage("328", "Радиоэлементы", parent)
{
    struct Numbers {
        const char *box, *name, *count, *power, *volume;
    };
    // The object names of each row's box and edits, in ElementKind order.
    constexpr std::array<Numbers, kElementKindCount> kRows{{
        {"1097", "Транзисторы", "1103", "1100", "1106"},
        {"1098", "Резисторы", "1104", "1101", "1107"},
        {"1099", "Микросхемы", "1105", "1102", "1108"},
    }};
    auto* grid = new QGridLayout(this);
    // The header spans all seven columns: box, count, unit, power, unit, volume, unit.
    grid->addWidget(new QLabel("Элементы входящие в плату.    Кол - во элементов.     Мощность.                Объем.",
                               this),
                    0, 0, 1, 7);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const Numbers& n = kRows[i];
        const QString name = QString::fromUtf8(n.name);
        Row& row = Rows[i];
        row.enabled = new QCheckBox(name, this);
        row.enabled->setObjectName(n.box);
        row.count = AddNumber(n.count, kElementGroupFields[i].count);
        row.count->RequireWhole();
        row.power = AddNumber(n.power, kElementGroupFields[i].power);
        row.volume = AddNumber(n.volume, kElementGroupFields[i].volume);
        // Row 0 holds the header, so kind i sits in row i + 1.
        const int r = static_cast<int>(i) + 1;
        grid->addWidget(row.enabled, r, 0);
        grid->addWidget(row.count, r, 1);
        grid->addWidget(new QLabel("шт.", this), r, 2);
        grid->addWidget(row.power, r, 3);
        grid->addWidget(new QLabel("мВт", this), r, 4);
        grid->addWidget(row.volume, r, 5);
        grid->addWidget(new QLabel("мм<sup>3</sup>", this), r, 6);
        // Row holds only pointers, so the lambda's copy reaches the same widgets.
        connect(row.enabled, &QCheckBox::toggled, this, [row] { Follow(row); });
    }
    grid->setRowStretch(kElementKindCount + 1, 1);
}

void CPrak_53::Follow(const Row& row)
{
    // All three edits follow the box together; their values survive while disabled.
    for (QWidget* edit : {row.count, row.power, row.volume})
        edit->setEnabled(row.enabled->isChecked());
}

void CPrak_53::Show(const std::array<ElementGroup, kElementKindCount>& groups)
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Row& row = Rows[i];
        // setChecked sends toggled only on a change, so Follow is also called directly for rows
        // whose box stays as it was.
        row.enabled->setChecked(groups[i].Enabled != 0);
        row.count->SetValue(groups[i].Count);
        row.power->SetValue(groups[i].Power);
        row.volume->SetValue(groups[i].Volume);
        Follow(row);
    }
}

void CPrak_53::Apply(std::array<ElementGroup, kElementKindCount>& groups) const
{
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Row& row = Rows[i];
        ElementGroup& group = groups[i];
        // A disabled row's numbers are still applied, so they return if the box is ticked again.
        group.Enabled = row.enabled->isChecked() ? 1 : 0;
        group.Count = row.count->WholeValue().value_or(group.Count);
        Take(row.power, group.Power);
        Take(row.volume, group.Volume);
    }
}

CoolingChoiceSheet::CoolingChoiceSheet(const CoolingChoiceInput& shown, QWidget* parent)
    : InputSheet("Практика 5. Ввод исходных данных", parent), Case(new CPrak_51(this)),
      Conditions(new CPrak_52(this)), Elements(new CPrak_53(this))
{
    AddPage(Case);
    AddPage(Conditions);
    AddPage(Elements);
    Case->L1->SetValue(shown.L1);
    Case->L2->SetValue(shown.L2);
    Case->L3->SetValue(shown.L3);
    Case->Boards->SetValue(shown.BoardCount);
    Conditions->Tel->SetValue(shown.t_el);
    Conditions->Tamb->SetValue(shown.t_amb);
    Conditions->H->SetValue(shown.H);
    Elements->Show(shown.Groups);
}

void CoolingChoiceSheet::Apply(CoolingChoiceInput& input) const
{
    Take(Case->L1, input.L1);
    Take(Case->L2, input.L2);
    Take(Case->L3, input.L3);
    input.BoardCount = Case->Boards->WholeValue().value_or(input.BoardCount);
    Take(Conditions->Tel, input.t_el);
    Take(Conditions->Tamb, input.t_amb);
    Take(Conditions->H, input.H);
    Elements->Apply(input.Groups);
}

// The elements cannot take more room than the case has.
std::optional<InputSheet::Conflict> CoolingChoiceSheet::Impossible() const
{
    // The entries go into a fresh input, so an empty edit counts as the field's default of zero.
    // The example's fill factor of about 8.4e-4 passes.
    CoolingChoiceInput entered;
    Apply(entered);
    if (FillFactor(entered) <= 1)
        return std::nullopt;
    return Conflict{2, "Объем элементов больше объема корпуса: коэффициент заполнения не может быть больше 1."};
}

bool RunCoolingChoiceInput(InputContext& context)
{
    CoolingChoiceInput& input = context.doc.In<CoolingChoiceInput>();
    // With examples on, the dialog opens on the example. It replaces the document's input only if
    // accepted.
    CoolingChoiceSheet sheet(context.doc.LoadExamples ? CoolingChoiceExample() : input, context.parent);
    // A cancel leaves the document's input untouched.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(input);
    return true;
}

} // namespace qor

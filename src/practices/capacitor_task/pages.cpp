/*
 * Builds the two-page input dialog of the schematic task. The first page holds each capacitor's
 * capacitance, coefficient and group, and the second holds the connection as two radio buttons
 * under their scheme pictures. The sheet fills the pages from an input when it is built, and Apply
 * copies them back. RunCapacitorTaskInput ties these steps to the document and writes only when
 * the dialog is accepted.
 */
#include "practices/capacitor_task/pages.h"

#include "document/CQORDoc.h"
#include "practices/capacitor_task/capacitor_task.h"
#include "ui/input_flow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kParallelScheme = 183;
constexpr int kSeriesScheme = 184;

// Because the combo box is editable, a group typed by hand is kept as typed; the computation
// treats any text other than "М" as positive.
QComboBox* GroupBox(const char* number, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(number);
    box->setEditable(true);
    box->addItems({QString::fromUtf8(kNegativeGroup), QString::fromUtf8(kPositiveGroup)});
    // Sorting the model orders the two groups by text rather than by the order they were added.
    box->model()->sort(0);
    return box;
}

// "Емкость" and "ТКЕ" with their units, and "Группа" of one capacitor.
QGroupBox* CapacitorBox(const char* title, NumberEdit* capacitance, NumberEdit* coefficient, QComboBox* group,
                        QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    const auto row = [&](int r, const char* text, QWidget* field, const char* unit) {
        auto* label = new QLabel(text, box);
        label->setBuddy(field);
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
        // The group row passes no unit and so gets no third column.
        if (unit)
            grid->addWidget(new QLabel(unit, box), r, 2);
    };
    row(0, "Емкость", capacitance, "пФ");
    row(1, "ТКЕ", coefficient, "10⁻⁶ 1/°C");
    row(2, "Группа", group, nullptr);
    return box;
}

QLabel* Scheme(int number, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(number));
    // Loads the picture from the Qt resource path of that number; a missing resource leaves an
    // empty label.
    label->setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(number)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

CZadacha_11::CZadacha_11(QWidget* parent)
    : InputPage("337", "Емкости", parent), C1(AddNumber("1145", FieldOf(kCapacitorTaskFields, &CapacitorTaskInput::C1))),
      TKE1(AddNumber("1146", FieldOf(kCapacitorTaskFields, &CapacitorTaskInput::TKE1))),
      Group1(GroupBox("1147", this)), C2(AddNumber("1148", FieldOf(kCapacitorTaskFields, &CapacitorTaskInput::C2))),
      TKE2(AddNumber("1149", FieldOf(kCapacitorTaskFields, &CapacitorTaskInput::TKE2))),
      Group2(GroupBox("1151", this))
{
    auto* layout = new QGridLayout(this);
    layout->addWidget(CapacitorBox("Данные для C1", C1, TKE1, Group1, this), 0, 0);
    layout->addWidget(CapacitorBox("Данные для C2", C2, TKE2, Group2, this), 0, 1);
    int row = 1;
    // Each note spans both columns under the two capacitor boxes.
    for (const char* note : {"От группы зависит ТКЕ.", "Со знаком (+) для группы П.", "Со знаком (-) для группы М."})
        layout->addWidget(new QLabel(note, this), row++, 0, 1, 2);
    // The stretch row below the notes takes the spare height, which keeps the content at the top.
    layout->setRowStretch(row, 1);
}

CZadacha_12::CZadacha_12(QWidget* parent) : InputPage("339", "Соединения", parent), connection_(new QButtonGroup(this))
{
    auto* box = new QGroupBox("Выберите тип соединения", this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(Scheme(kParallelScheme, box), 0, 0);
    grid->addWidget(Scheme(kSeriesScheme, box), 0, 1);
    // Button ids start at kParallel and count up, so they equal the CapacitorConnections values 0
    // and 1, and each radio lands in the column of its scheme picture.
    int value = kParallel;
    for (const auto& [number, text] : {std::pair{"1152", "Параллельное"}, std::pair{"1001", "Последовательное"}}) {
        auto* radio = new QRadioButton(text, box);
        radio->setObjectName(number);
        connection_->addButton(radio, value);
        grid->addWidget(radio, 1, value++, Qt::AlignCenter);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
}

int CZadacha_12::Connection() const
{
    return connection_->checkedId();
}

void CZadacha_12::SetConnection(int connection)
{
    // QButtonGroup::button returns null for an id it does not hold, so a connection value from a
    // file other than 0 or 1 leaves every radio unchecked.
    if (QAbstractButton* button = connection_->button(connection))
        button->setChecked(true);
}

CapacitorTaskSheet::CapacitorTaskSheet(const CapacitorTaskInput& shown, QWidget* parent)
    : InputSheet("Задача 1. Ввод исходных данных", parent), Capacitors(new CZadacha_11(this)),
      Connections(new CZadacha_12(this))
{
    AddPage(Capacitors);
    AddPage(Connections);
    Capacitors->C1->SetValue(shown.C1);
    Capacitors->TKE1->SetValue(shown.TKE1);
    // On an editable combo, setCurrentText shows the stored text even when it is neither group.
    Capacitors->Group1->setCurrentText(QString::fromStdString(shown.group1));
    Capacitors->C2->SetValue(shown.C2);
    Capacitors->TKE2->SetValue(shown.TKE2);
    Capacitors->Group2->setCurrentText(QString::fromStdString(shown.group2));
    Connections->SetConnection(shown.Connection);
}

void CapacitorTaskSheet::Apply(CapacitorTaskInput& input) const
{
    // value_or keeps the previous number whenever the edit gives no value.
    input.C1 = Capacitors->C1->Value().value_or(input.C1);
    input.TKE1 = Capacitors->TKE1->Value().value_or(input.TKE1);
    input.group1 = Capacitors->Group1->currentText().toStdString();
    input.C2 = Capacitors->C2->Value().value_or(input.C2);
    input.TKE2 = Capacitors->TKE2->Value().value_or(input.TKE2);
    input.group2 = Capacitors->Group2->currentText().toStdString();
    // checkedId is −1 with nothing checked, and in that case the stored connection stays as it
    // was.
    if (Connections->Connection() >= 0)
        input.Connection = Connections->Connection();
}

bool RunCapacitorTaskInput(InputContext& context)
{
    CapacitorTaskInput& input = context.doc.In<CapacitorTaskInput>();
    // With examples on, the sheet shows the example, but an accepted dialog still writes into the
    // document's input, replacing it with the example as edited. A cancelled dialog leaves the
    // input untouched and returns false.
    CapacitorTaskSheet sheet(context.doc.LoadExamples ? CapacitorTaskExample() : input, context.parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(input);
    return true;
}

} // namespace qor

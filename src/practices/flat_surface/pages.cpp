/*
 * Builds the practice's two-page Qt input dialog and moves values between it and a
 * FlatSurfaceInput. CPrak_11 holds the number edits and an editable medium list. CPrak_12 holds a
 * radio group whose button ids are the orientation values. FlatSurfaceSheet fills both pages from
 * a given input when it is built and writes them back only through Apply. RunFlatSurfaceInput
 * calls Apply only after the dialog is accepted.
 */
#include "practices/flat_surface/pages.h"

#include "document/CQORDoc.h"
#include "practices/flat_surface/flat_surface.h"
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

// Serves as both the label's object name and the number of the resource file it loads, so the two
// stay equal.
constexpr int kPlateBitmap = 323;

// Returns a label parented to parent and set as the buddy of edit; the caller places both in its
// own layout.
QLabel* Labelled(const QString& text, QWidget* edit, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(edit);
    return label;
}

} // namespace

// Each edit comes from AddNumber with its matching kFlatSurfaceFields entry, so it takes that
// field's unit and domain.
CPrak_11::CPrak_11(QWidget* parent)
    : InputPage("309", "Параметрические данные", parent), H(AddNumber("1024", FieldOf(kFlatSurfaceFields, &FlatSurfaceInput::H))),
      L(AddNumber("1023", FieldOf(kFlatSurfaceFields, &FlatSurfaceInput::L))), T(AddNumber("1025", FieldOf(kFlatSurfaceFields, &FlatSurfaceInput::t))),
      Tc(AddNumber("1026", FieldOf(kFlatSurfaceFields, &FlatSurfaceInput::tc))),
      Medium(new QComboBox(this))
{
    auto* sizes = new QGroupBox("Размеры (мм)", this);
    auto* sizeGrid = new QGridLayout(sizes);
    sizeGrid->addWidget(Labelled("H", H, sizes), 0, 0);
    sizeGrid->addWidget(H, 1, 0);
    sizeGrid->addWidget(Labelled("L", L, sizes), 2, 0);
    sizeGrid->addWidget(L, 3, 0);
    auto* plate = new QLabel(this);
    plate->setObjectName(QString::number(kPlateBitmap));
    plate->setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(kPlateBitmap)));

    Medium->setObjectName("1195");
    Medium->setEditable(true);
    Medium->addItems({QString::fromStdString(kMediumAirText), QString::fromStdString(kMediumWaterText)});
    // Sorting orders the items by their text, not by the order they were added. The medium is
    // matched by text throughout, never by index. Because the box is editable, it can also hold
    // text that matches neither medium.
    Medium->model()->sort(0);

    auto* grid = new QGridLayout(this);
    grid->addWidget(sizes, 0, 0);
    grid->addWidget(plate, 0, 1, Qt::AlignCenter);
    grid->addWidget(Labelled("Температура (°C)", T, this), 1, 0);
    grid->addWidget(T, 1, 1);
    grid->addWidget(Labelled("Температура среды (°C)", Tc, this), 2, 0);
    grid->addWidget(Tc, 2, 1);
    grid->addWidget(Labelled("Среда", Medium, this), 3, 0);
    grid->addWidget(Medium, 3, 1);
    // Row 4 takes the spare height, which keeps rows 0–3 at the top.
    grid->setRowStretch(4, 1);
}

CPrak_12::CPrak_12(QWidget* parent) : InputPage("310", "Тип поверхности", parent), orientation_(new QButtonGroup(this))
{
    auto* box = new QGroupBox("Выберите необходимое условие", this);
    auto* radios = new QVBoxLayout(box);
    const std::pair<const char*, const char*> choices[] = {
        {"1029", "Для вертикально ориентированной поверхности."},
        {"1001", "Для горизонтально ориентированной поверхности, обращенной нагретой стороной вверх."},
        {"1002", "Для горизонтально ориентированной поверхности, обращенной нагретой стороной вниз."},
    };
    // Button ids count up from kVertical in the order of choices. The ids 0, 1 and 2 therefore
    // equal kVertical, kHorizontalFacingUp and kHorizontalFacingDown.
    int value = kVertical;
    for (const auto& [number, text] : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), box);
        radio->setObjectName(number);
        orientation_->addButton(radio, value++);
        radios->addWidget(radio);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
}

int CPrak_12::Orientation() const
{
    // Gives −1 when no radio is checked.
    return orientation_->checkedId();
}

void CPrak_12::SetOrientation(int orientation)
{
    // For an id with no button, QButtonGroup::button returns null, and the radios stay as they
    // were.
    if (QAbstractButton* button = orientation_->button(orientation))
        button->setChecked(true);
}

// The shown values only fill the widgets; the input they came from is left untouched until Apply.
FlatSurfaceSheet::FlatSurfaceSheet(const FlatSurfaceInput& shown, QWidget* parent)
    : InputSheet("Практика 1. Ввод исходных данных", parent), Data(new CPrak_11(this)), Surface(new CPrak_12(this))
{
    AddPage(Data);
    AddPage(Surface);
    Data->H->SetValue(shown.H);
    Data->L->SetValue(shown.L);
    Data->T->SetValue(shown.t);
    Data->Tc->SetValue(shown.tc);
    Data->Medium->setCurrentText(QString::fromStdString(shown.Medium));
    Surface->SetOrientation(shown.Orientation);
}

void FlatSurfaceSheet::Apply(FlatSurfaceInput& input) const
{
    // An edit that holds no number keeps the old value; for example, an empty H leaves input.H as
    // it was.
    input.H = Data->H->Value().value_or(input.H);
    input.L = Data->L->Value().value_or(input.L);
    input.t = Data->T->Value().value_or(input.t);
    input.tc = Data->Tc->Value().value_or(input.tc);
    input.Medium = Data->Medium->currentText().toStdString();
    if (Surface->Orientation() >= 0) // a file may have held an orientation no radio shows
        input.Orientation = Surface->Orientation();
}

bool RunFlatSurfaceInput(InputContext& context)
{
    FlatSurfaceInput& input = context.doc.In<FlatSurfaceInput>();
    // With LoadExamples set, the sheet opens on the example values. Apply still writes into the
    // document's input, so accepting stores the example there.
    FlatSurfaceSheet sheet(context.doc.LoadExamples ? FlatSurfaceExample() : input, context.parent);
    // A cancelled dialog returns false and leaves the input unchanged.
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(input);
    return true;
}

} // namespace qor

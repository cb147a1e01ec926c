/*
 * Builds the practice 12 input dialog: a star page and a triangle page, each with three number
 * edits above pictures of the network converted from and the network converted to. The sheet fills
 * the edits from the current input or from the example, and opens on the page of the stored kind.
 * On acceptance, Apply writes back both pages' values and takes the direction from the page
 * brought forward. RunResistanceConversionInput ties this to the document and returns whether the
 * user accepted.
 */
#include "practices/resistance_conversion/pages.h"

#include "document/CQORDoc.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/qt_picture.h"
#include "ui/input_flow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qor {

namespace {

// Resource numbers of the star and triangle pictures; the report uses the same two numbers.
constexpr int kStarBitmap = 396;
constexpr int kTriangleBitmap = 397;

QLabel* NetworkPicture(const PictureCatalogue& pictures, int number, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(number));
    // If the picture is not a QtPicture or is empty, the label gets no pixmap; its object name
    // still carries the number.
    if (const auto* picture = dynamic_cast<const QtPicture*>(&pictures.ResourceBitmap(number)); picture && !picture->IsEmpty())
        label->setPixmap(QPixmap::fromImage(picture->Image()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The three edits above the two networks, the one converted from on the left.
void LayOut(InputPage* page, std::initializer_list<NumberEdit*> edits, QLabel* from, QLabel* to)
{
    auto* fields = new QGridLayout;
    int row = 0;
    for (NumberEdit* edit : edits) {
        auto* label = new QLabel(edit->FieldName(), page);
        label->setBuddy(edit);
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        ++row;
    }
    // The spare width goes to the empty column 2, so the labels and edits keep their natural size
    // at the left.
    fields->setColumnStretch(2, 1);
    auto* networks = new QHBoxLayout;
    networks->addWidget(from);
    networks->addWidget(new QLabel("→", page));
    networks->addWidget(to);
    // Giving page as the parent makes this the page's layout; the fields and networks layouts are
    // added to it and become its children.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addLayout(networks);
    layout->addStretch();
}

} // namespace

CPrak_12_1::CPrak_12_1(const PictureCatalogue& pictures, QWidget* parent)
    : InputPage("395", "Звезда → Треугольник", parent),
      R1(AddNumber("1175", FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R1))),
      R2(AddNumber("1227", FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R2))),
      R3(AddNumber("1228", FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R3)))
{
    // On the star page the star picture is on the left, as the network converted from.
    LayOut(this, {R1, R2, R3}, NetworkPicture(pictures, kStarBitmap, this),
           NetworkPicture(pictures, kTriangleBitmap, this));
}

CPrak_12_2::CPrak_12_2(const PictureCatalogue& pictures, QWidget* parent)
    : InputPage("398", "Треугольник → Звезда", parent),
      R12(AddNumber("1229", FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R12))),
      R23(AddNumber("1230", FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R23))),
      R31(AddNumber("1231", FieldOf(kResistanceConversionFields, &ResistanceConversionInput::R31)))
{
    // The triangle page reverses the pictures: the triangle is on the left, and the star on the
    // right.
    LayOut(this, {R12, R23, R31}, NetworkPicture(pictures, kTriangleBitmap, this),
           NetworkPicture(pictures, kStarBitmap, this));
}

ResistanceConversionSheet::ResistanceConversionSheet(const ResistanceConversionInput& current, bool examples,
                                                     const PictureCatalogue& pictures, QWidget* parent)
    : InputSheet("Практика 12. Ввод исходных данных", parent),
      Star(new CPrak_12_1(pictures, this)), Triangle(new CPrak_12_2(pictures, this))
{
    AddPage(Star);
    AddPage(Triangle);
    // With examples, the example replaces the current input for every edit, so the stored values
    // are not shown.
    const ResistanceConversionInput shown = examples ? ResistanceConversionExample() : current;
    Star->R1->SetValue(shown.R1);
    Star->R2->SetValue(shown.R2);
    Star->R3->SetValue(shown.R3);
    // The example is a star: the triangle page starts empty.
    Triangle->R12->SetValue(examples ? 0.0 : shown.R12);
    Triangle->R23->SetValue(examples ? 0.0 : shown.R23);
    Triangle->R31->SetValue(examples ? 0.0 : shown.R31);
    // Only a kind of 1 opens the triangle page; 0 or any other value opens the star page.
    SetCurrentPage(shown.ConversionKind == 1 ? 1 : 0);
}

void ResistanceConversionSheet::Apply(ResistanceConversionInput& input) const
{
    // value_or keeps the stored value when an edit holds no number, so an emptied edit does not
    // erase the input.
    input.R1 = Star->R1->Value().value_or(input.R1);
    input.R2 = Star->R2->Value().value_or(input.R2);
    input.R3 = Star->R3->Value().value_or(input.R3);
    input.R12 = Triangle->R12->Value().value_or(input.R12);
    input.R23 = Triangle->R23->Value().value_or(input.R23);
    input.R31 = Triangle->R31->Value().value_or(input.R31);
    // Only a result of 0 or 1 sets the kind; any other value leaves the stored kind as it was.
    if (BroughtForward() == 0)
        input.ConversionKind = 0;
    else if (BroughtForward() == 1)
        input.ConversionKind = 1;
}

bool RunResistanceConversionInput(InputContext& context)
{
    // exec blocks until the dialog closes. Only acceptance reaches Apply, so cancelling leaves the
    // document's input untouched.
    ResistanceConversionSheet sheet(context.doc.In<ResistanceConversionInput>(), context.doc.LoadExamples != 0,
                                    context.pictures, context.parent);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    sheet.Apply(context.doc.In<ResistanceConversionInput>());
    return true;
}

} // namespace qor

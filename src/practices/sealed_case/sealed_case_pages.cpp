/*
 * Builds the input page the sealed-case calculations share: the sizes grouped beside the case
 * picture, rows for power, medium temperature and emissivity, then the accuracy range on one row.
 * ShowValues and ApplyValues pair the eight edits, in the order L1, L2, H, P, Tc, Eps,
 * AccuracyLow, AccuracyHigh, with the given values or fields in turn. Derived pages can add rows
 * below LastRow through Grid.
 */
#include "practices/sealed_case/sealed_case_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace qor {

namespace {

constexpr int kCaseBitmap = 282;
constexpr int kPowerRow = 1;
constexpr int kAccuracyRow = 4;

QLabel* Labelled(const QString& text, QWidget* edit, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(edit);
    return label;
}

} // namespace

QLabel* BitmapLabel(int number, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(number));
    // The bitmap is loaded by number from the Qt resources; a missing resource leaves the label
    // with a null pixmap.
    label->setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(number)));
    return label;
}

SealedCasePage::SealedCasePage(const QString& number, const QString& caption, const std::array<FieldInfo, 8>& fields,
                               QWidget* parent)
    : InputPage(number, caption, parent), L1(AddNumber("1090", fields[0])), L2(AddNumber("1091", fields[1])),
      H(AddNumber("1024", fields[2])), P(AddNumber("1112", fields[3])), Tc(AddNumber("1095", fields[4])),
      Eps(AddNumber("1114", fields[5])), AccuracyLow(AddNumber("1115", fields[6])),
      AccuracyHigh(AddNumber("1116", fields[7])), grid_(new QGridLayout(this))
{
    auto* sizes = new QGroupBox("Размеры (мм)", this);
    auto* sizeGrid = new QGridLayout(sizes);
    int column = 0;
    for (NumberEdit* edit : {L1, L2, H}) {
        sizeGrid->addWidget(Labelled(edit->Label(), edit, sizes), 0, column);
        sizeGrid->addWidget(edit, 1, column++);
    }
    sizeGrid->setRowStretch(2, 1);
    // The size group spans columns 0 and 1 and the picture spans columns 2 and 3, so the rows
    // below put their edits in column 2.
    grid_->addWidget(sizes, 0, 0, 1, 2);
    grid_->addWidget(BitmapLabel(kCaseBitmap, this), 0, 2, 1, 2, Qt::AlignCenter);

    const struct {
        NumberEdit* edit;
        const char* unit;
    } lines[] = {{P, "Вт"}, {Tc, "°C"}, {Eps, ""}};
    // Power, temperature and emissivity take rows 1 to 3, leaving row 4 for the accuracy.
    int row = kPowerRow;
    for (const auto& line : lines) {
        grid_->addWidget(Labelled(line.edit->Label(), line.edit, this), row, 0, 1, 2);
        grid_->addWidget(line.edit, row, 2);
        grid_->addWidget(new QLabel(line.unit, this), row++, 3);
    }
    // "Точность расчета от [ ] до [ ] °C": each edit after the words of its field.
    auto* accuracy = new QHBoxLayout;
    accuracy->addWidget(AccuracyLow);
    accuracy->addWidget(Labelled("до", AccuracyHigh, this));
    accuracy->addWidget(AccuracyHigh);
    grid_->addWidget(Labelled(AccuracyLow->FieldName(), AccuracyLow, this), kAccuracyRow, 0, 1, 2);
    grid_->addLayout(accuracy, kAccuracyRow, 2);
    grid_->addWidget(new QLabel("°C", this), kAccuracyRow, 3);
}

void SealedCasePage::ShowValues(std::initializer_list<double> values)
{
    const double* value = values.begin();
    // Values are taken in order. Edits left over after the values run out keep their content, and
    // values past the eighth are ignored.
    for (NumberEdit* edit : Edits())
        if (value != values.end())
            edit->SetValue(*value++);
}

void SealedCasePage::ApplyValues(std::initializer_list<double*> fields) const
{
    double* const* field = fields.begin();
    for (NumberEdit* edit : Edits())
        if (field != fields.end()) {
            **field = edit->Value().value_or(**field);
            ++field;
        }
}

std::array<NumberEdit*, 8> SealedCasePage::Edits() const
{
    return {L1, L2, H, P, Tc, Eps, AccuracyLow, AccuracyHigh};
}

int SealedCasePage::LastRow() const
{
    // The accuracy row, 4; rows after it are free for derived pages.
    return kAccuracyRow;
}

} // namespace qor

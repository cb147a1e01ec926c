/*
 * Builds the modal dialogs a calculation raises when a reference table lacks a value: a
 * temperature notice with a "do not show again" box, and four prompts that share
 * NoStandardValueDialog. That shared frame lays out a top line, extra texts, a table picture and a
 * grid of read-only calculated values above one editable box for the chosen value. Each subclass
 * constructor only fills the frame through AddText, AddShownValue and AddChosenValue, then sizes
 * the window. The free functions at the end build a dialog on the stack, run it with exec and
 * return an empty optional when it closes without OK, otherwise the checkbox state or the chosen
 * number.
 */
#include "ui/prompt_dialogs.h"

#include "reference/property_tables.h"
#include "report/number_format.h"
#include "ui/number_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qor {

namespace {

// Dialog units of the old 8-point dialog font, in pixels.
QSize DialogSize(int widthUnits, int heightUnits)
{
    // Integer arithmetic truncates: DialogSize(281, 158) gives 843 / 2 = 421 by 2054 / 8 = 256
    // pixels. Every caller passes the result through expandedTo(sizeHint()), so it is only a lower
    // bound.
    return {widthUnits * 3 / 2, heightUnits * 13 / 8};
}

QPushButton* AddOkButton(QDialog* dialog, QBoxLayout* layout)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    // Connecting through &QDialog::accept still dispatches to an override, so in the prompts OK
    // goes through NoStandardValueDialog::accept and its number check.
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* row = new QHBoxLayout;
    // The stretches on both sides center the button in a row of its own under the content.
    row->addStretch();
    row->addWidget(ok);
    row->addStretch();
    layout->addLayout(row);
    return ok;
}

// A table picture among the built-in bitmaps; until it exists, a frame of its size.
QLabel* TablePicture(int bitmap, QSize size, QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("bitmap%1").arg(bitmap));
    // The file is looked up in the Qt resource system; a missing file gives a null pixmap, not an
    // error.
    const QPixmap pixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(bitmap));
    if (!pixmap.isNull()) {
        picture->setPixmap(pixmap);
    } else {
        // The fixed size reserves the picture's room, so the rest of the layout sits where it
        // would with the bitmap.
        picture->setFixedSize(size);
        picture->setFrameShape(QFrame::Box);
    }
    return picture;
}

QString Temperature(double t)
{
    // FormatNumber with "%G" decides the precision and exponent style, not QString's number
    // formatting.
    return QString::fromStdString(FormatNumber("%G", t)) + QStringLiteral(" °C");
}

// As the dialogs name the medium: any flag but air's is water.
QString MediumName(int medium)
{
    return medium != kMediumAir ? QStringLiteral("вода") : QStringLiteral("воздух");
}

} // namespace

CShearshTemp::CShearshTemp(double sought, double selected, int medium, bool hide, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("367"));
    setWindowTitle(QStringLiteral("Поиск температуры - ") + MediumName(medium));
    auto* layout = new QVBoxLayout(this);
    auto* soughtRow = new QHBoxLayout;
    soughtRow->addWidget(new QLabel(QStringLiteral("Искомая температура - "), this));
    auto* soughtValue = new QLabel(Temperature(sought), this);
    soughtValue->setObjectName(QStringLiteral("1197"));
    soughtRow->addWidget(soughtValue);
    soughtRow->addStretch();
    layout->addLayout(soughtRow);
    layout->addWidget(new QLabel(QStringLiteral("Данная температура в таблице не найдена!"), this));
    layout->addWidget(new QLabel(QStringLiteral("Будет выбрана максимально близкая температура!"), this));
    auto* selectedRow = new QHBoxLayout;
    selectedRow->addWidget(new QLabel(QStringLiteral("Выбранная температура - "), this));
    auto* selectedValue = new QLabel(Temperature(selected), this);
    selectedValue->setObjectName(QStringLiteral("1198"));
    selectedRow->addWidget(selectedValue);
    selectedRow->addStretch();
    layout->addLayout(selectedRow);
    layout->addStretch();
    checkBox_ = new QCheckBox(QStringLiteral("Не отображать данное меню"), this);
    checkBox_->setObjectName(QStringLiteral("1196"));
    // The box opens in the state the caller passes; Hide reads it back after OK.
    checkBox_->setChecked(hide);
    layout->addWidget(checkBox_);
    layout->addWidget(new QLabel(QStringLiteral("(При необходимости можно включить в меню Опции → Общие настройки)"), this));
    AddOkButton(this, layout);
    // If the texts need more room than the dialog-unit size, sizeHint wins.
    resize(DialogSize(281, 158).expandedTo(sizeHint()));
}

NoStandardValueDialog::NoStandardValueDialog(const QString& dialogId, int bitmap, QSize bitmapSize,
                                             QWidget* parent)
    : QDialog(parent)
{
    setObjectName(dialogId);
    setWindowTitle(QStringLiteral("Нет стандартных значений"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("В процессе проведения расчетов не было найдено значение в таблице"), this));
    // This layout sits between the top line and the picture, so texts that AddText adds later
    // still appear above the picture.
    texts_ = new QVBoxLayout;
    layout->addLayout(texts_);
    layout->addWidget(TablePicture(bitmap, bitmapSize, this), 0, Qt::AlignHCenter);
    grid_ = new QGridLayout;
    // Column 3 stays empty and takes all spare width, keeping the label, box and unit columns at
    // their natural width on the left.
    grid_->setColumnStretch(3, 1);
    layout->addLayout(grid_);
    AddOkButton(this, layout);
}

void NoStandardValueDialog::AddText(const QString& text)
{
    texts_->addWidget(new QLabel(text, this));
}

void NoStandardValueDialog::AddShownValue(const QString& label, const QString& id, double value, const QString& unit)
{
    // Each call starts a row below those already placed, so values appear in the order the
    // subclass adds them.
    const int row = grid_->rowCount();
    grid_->addWidget(new QLabel(label, this), row, 0);
    auto* field = new QLineEdit(NumberFieldText(value), this);
    field->setObjectName(id);
    // Disabled, so the box takes no focus and its text cannot be changed.
    field->setEnabled(false);
    grid_->addWidget(field, row, 1);
    // Without a unit, the third column of this row stays empty.
    if (!unit.isEmpty())
        grid_->addWidget(new QLabel(unit, this), row, 2);
}

void NoStandardValueDialog::AddChosenValue(const QString& label, const QString& id, double proposed)
{
    const int row = grid_->rowCount();
    grid_->addWidget(new QLabel(label, this), row, 0);
    // Only the last call is kept in chosenField_, and accept dereferences it, so every subclass
    // must call this; all four here call it once.
    chosenField_ = new QLineEdit(NumberFieldText(proposed), this);
    chosenField_->setObjectName(id);
    grid_->addWidget(chosenField_, row, 1);
    // Set to the proposal so ChosenValue has a value before acceptance; accept overwrites it with
    // the number typed.
    chosen_ = proposed;
}

void NoStandardValueDialog::accept()
{
    // A text that is not a number keeps the dialog open.
    if (const std::optional<double> value = ReadNumberField(*chosenField_, this)) {
        chosen_ = *value;
        QDialog::accept();
    }
}

CErrorEL_4::CErrorEL_4(double lengthRatio, int medium, double proposed, QWidget* parent)
    : NoStandardValueDialog(QStringLiteral("347"), 194, {392, 45}, parent)
{
    AddText(QStringLiteral("Режим - ламинарный; Среда - %1;").arg(MediumName(medium)));
    AddShownValue(QStringLiteral("Рассчитанное значение (l/d)"), QStringLiteral("1169"), lengthRatio);
    AddChosenValue(QStringLiteral("Выбранное значение (ε′<sub>l</sub>)"), QStringLiteral("1168"), proposed);
    resize(DialogSize(301, 135).expandedTo(sizeHint()));
}

CErrorK_4::CErrorK_4(double reynolds, double proposed, QWidget* parent)
    : NoStandardValueDialog(QStringLiteral("348"), 224, {572, 45}, parent)
{
    AddText(QStringLiteral("Режим - переходной;"));
    AddShownValue(QStringLiteral("Рассчитанное значение (Re)"), QStringLiteral("1170"), reynolds,
                  QStringLiteral("10<sup>-3</sup>"));
    AddChosenValue(QStringLiteral("Выбранное значение (K)"), QStringLiteral("1171"), proposed);
    resize(DialogSize(414, 131).expandedTo(sizeHint()));
}

CErrorELTUR_4::CErrorELTUR_4(double reynolds, double lengthRatio, double proposed, QWidget* parent)
    : NoStandardValueDialog(QStringLiteral("350"), 349, {454, 170}, parent)
{
    AddText(QStringLiteral("Режим - турбулентный;"));
    AddShownValue(QStringLiteral("Рассчитанное значение (Re)"), QStringLiteral("1170"), reynolds);
    AddShownValue(QStringLiteral("Рассчитанное значение (l/d)"), QStringLiteral("1169"), lengthRatio);
    AddChosenValue(QStringLiteral("Выбранное значение (ε<sub>l</sub>)"), QStringLiteral("1168"), proposed);
    resize(DialogSize(336, 225).expandedTo(sizeHint()));
}

CErrorKP_5::CErrorKP_5(double pressure, double proposed, QWidget* parent)
    : NoStandardValueDialog(QStringLiteral("352"), 225, {575, 44}, parent)
{
    // This prompt adds no text, so the text layout stays empty and the pressure row follows the
    // top line directly.
    AddShownValue(QStringLiteral("Рассчитанное значение (H)"), QStringLiteral("1024"), pressure,
                  QStringLiteral("10<sup>5</sup> Па"));
    AddChosenValue(QStringLiteral("Выбранное значение (K<sub>p</sub>)"), QStringLiteral("1176"), proposed);
    resize(DialogSize(413, 115).expandedTo(sizeHint()));
}

namespace {

std::optional<double> Run(NoStandardValueDialog& dialog)
{
    // Esc and the close button also give a result other than Accepted, so neither hands back a
    // value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // After acceptance this is the number read from the box, which may differ from the proposal.
    return dialog.ChosenValue();
}

} // namespace

std::optional<bool> ShowTemperatureSearchNotice(QWidget* parent, double sought, double selected, int medium,
                                                bool hide)
{
    CShearshTemp dialog(sought, selected, medium, hide, parent);
    // Only an OK close reports the checkbox; any other close returns an empty optional, and the
    // box's state is lost.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Hide();
}

std::optional<double> AskLaminarLengthFactorDialog(QWidget* parent, double lengthRatio, int medium, double proposed)
{
    CErrorEL_4 dialog(lengthRatio, medium, proposed, parent);
    return Run(dialog);
}

std::optional<double> AskTransitionalFactorKDialog(QWidget* parent, double reynolds, double proposed)
{
    CErrorK_4 dialog(reynolds, proposed, parent);
    return Run(dialog);
}

std::optional<double> AskTurbulentLengthFactorDialog(QWidget* parent, double reynolds, double lengthRatio,
                                                     double proposed)
{
    CErrorELTUR_4 dialog(reynolds, lengthRatio, proposed, parent);
    return Run(dialog);
}

std::optional<double> AskPressureFactorDialog(QWidget* parent, double pressure, double proposed)
{
    CErrorKP_5 dialog(pressure, proposed, parent);
    return Run(dialog);
}

} // namespace qor

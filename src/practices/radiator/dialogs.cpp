/*
 * Builds the stage dialogs of the radiator selection. Each dialog shows the values the calculation
 * has reached and takes one answer from sliders, radio buttons, a library list or a typed number,
 * and its only button is OK. MarkedChart draws over a chart bitmap: it maps axis values to widget
 * pixels through PlotPoint and its ChartFrame, then paints a dashed curve and a red crosshair
 * mark, clipped to the plot frame. The helpers in the anonymous namespace build the labelled rows,
 * the sliders and the OK button, and give each widget an object name. After exec returns, callers
 * read the answer through Base, Type, Profile, Index or Beta.
 */
#include "practices/radiator/dialogs.h"

#include "practices/radiator/profiles.h"
#include "practices/radiator/results.h"
#include "practices/radiator/spreading.h"
#include "report/number_format.h"
#include "ui/input_sheet.h"
#include "ui/material_list.h"
#include "ui/message_box.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Number of the bitmap shown under the sliders of the base dialog, passed to Bitmap as its
// resource name.
constexpr int kKindsBitmap = 380;

// Formats a calculated value with FormatNumber and the "%G" pattern, so every dialog here shows
// its figures in the same form.
QString Shown(double value)
{
    return QString::fromStdString(FormatNumber("%G", value));
}

// Text may be empty; CSelectL1L2 creates its value labels blank and fills them in ShowValues.
QLabel* ValueLabel(const QString& id, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(id);
    return label;
}

// Loads ":/bitmaps/<number>.bmp" from the Qt resources and names the label by that number; a path
// with no resource leaves the label with a null pixmap.
QLabel* Bitmap(int number, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(number));
    label->setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(number)));
    return label;
}

// "text value" on one row of a grid.
void AddValueRow(QGridLayout* grid, const QString& text, QLabel* value, const QString& unit = {})
{
    // Appends the row below those already in the grid; the new labels take the value label's
    // parent, so the value must already have one, as ValueLabel gives it.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(text, value->parentWidget()), row, 0);
    grid->addWidget(value, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(new QLabel(unit, value->parentWidget()), row, 2);
}

// Only OK, as every stage dialog.
QDialogButtonBox* OkButton(QDialog* dialog)
{
    // The connection goes through the virtual QDialog::accept, so an override such as
    // CGrafB::accept runs its check before the dialog closes.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("1");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    return buttons;
}

QSlider* Slider(const QString& id, SliderRange range, QWidget* parent)
{
    // The slider starts at the lower end of its range, so a slider the user never moves answers
    // range.min.
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(id);
    slider->setRange(range.min, range.max);
    slider->setValue(range.min);
    return slider;
}

const QString kSquareMetres = QStringLiteral("м²"); // plain text: a label cuts a superscript off

// Its Positive domain is the rule that CGrafB::accept checks the typed β against.
constexpr FieldInfo kBetaField{"Определите по графику значение β", "", Domain::Positive};

} // namespace

// Top-left alignment keeps the pixmap's pixel origin at the widget's origin, so the frame's pixel
// coordinates match the painted ones.
MarkedChart::MarkedChart(int bitmap, const ChartFrame& frame, QWidget* parent) : QLabel(parent), frame_(frame)
{
    setObjectName(QString::number(bitmap));
    setPixmap(QPixmap(QStringLiteral(":/bitmaps/%1.bmp").arg(bitmap)));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MarkedChart::Mark(double x, double y)
{
    // A value that PlotPoint does not map to finite pixels leaves any earlier mark as it was.
    const ChartPoint p = PlotPoint(frame_, x, y);
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    // A point off the chart is shown on the frame's edge in its direction.
    point_ = QPointF(std::clamp(p.x, double(frame_.left), double(frame_.right)),
                     std::clamp(p.y, double(frame_.top), double(frame_.bottom)));
    // Once set, the flag makes paintEvent draw the crosshair and point; update schedules that
    // repaint.
    marked_ = true;
    update();
}

void MarkedChart::AddCurve(const std::vector<ChartPoint>& points)
{
    // Points are appended to any curve added before, so two calls join into one polyline; a
    // dropped non-finite point makes the line bridge straight over the gap.
    for (const ChartPoint& value : points) {
        const ChartPoint p = PlotPoint(frame_, value.x, value.y);
        if (std::isfinite(p.x) && std::isfinite(p.y))
            curve_ << QPointF(p.x, p.y);
    }
    update();
}

void MarkedChart::paintEvent(QPaintEvent* event)
{
    // The base class paints the bitmap first, and the overlay is drawn on top of it.
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Curve points are not clamped the way the mark is, so this clip is what cuts the curve at the
    // plot frame.
    painter.setClipRect(QRect(QPoint(frame_.left, frame_.top), QPoint(frame_.right, frame_.bottom)));
    if (!curve_.isEmpty()) {
        painter.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        painter.drawPolyline(curve_);
    }
    if (!marked_)
        return;
    painter.setPen(QPen(QColor(200, 0, 0), 1, Qt::DotLine));
    // Dotted guides run from the left edge of the frame and from its bottom edge to the point, to
    // read both axis values off the chart.
    painter.drawLine(QPointF(frame_.left, point_.y()), point_);
    painter.drawLine(QPointF(point_.x(), frame_.bottom), point_);
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.setBrush(Qt::white);
    // A white-filled circle with a 4-pixel radius, drawn after the guides so it covers their ends.
    painter.drawEllipse(point_, 4, 4);
}

// The sliders hold whole millimetres and the labels show metres; the given contact area is shown
// beside the chosen L1·L2 for comparison.
CSelectL1L2::CSelectL1L2(double contactArea, QWidget* parent)
    : QDialog(parent), L1_(Slider("1090", kL1Range, this)), L2_(Slider("1091", kL2Range, this)),
      delta_(Slider("1217", kDeltaRange, this)), L1Value_(ValueLabel("1208", {}, this)),
      L2Value_(ValueLabel("1209", {}, this)), deltaValue_(ValueLabel("1218", {}, this)),
      area_(ValueLabel("1205", {}, this))
{
    setObjectName("379");
    setWindowTitle("Выбор размеров основания радиатора");
    auto* areas = new QGridLayout;
    AddValueRow(areas, "Заданная площадь контакта элемента с радиатором", ValueLabel("1175", Shown(contactArea), this),
                kSquareMetres);
    AddValueRow(areas, "Выбранная площадь", area_, kSquareMetres);
    areas->setColumnStretch(3, 1);
    auto* grid = new QGridLayout;
    // Each row holds the name, slider, value label and the unit. Every slider's valueChanged
    // reruns ShowValues, which refreshes all four labels, not only its own.
    const std::pair<const char*, std::pair<QSlider*, QLabel*>> sliders[] = {
        {"L1", {L1_, L1Value_}}, {"L2", {L2_, L2Value_}}, {"δ", {delta_, deltaValue_}}};
    for (const auto& [name, pair] : sliders) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(name, this), row, 0);
        grid->addWidget(pair.first, row, 1);
        grid->addWidget(pair.second, row, 2);
        grid->addWidget(new QLabel("м", this), row, 3);
        connect(pair.first, &QSlider::valueChanged, this, &CSelectL1L2::ShowValues);
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(areas);
    layout->addLayout(grid);
    layout->addWidget(Bitmap(kKindsBitmap, this), 0, Qt::AlignCenter);
    layout->addWidget(OkButton(this));
    // Fills the labels with the starting values before any slider moves.
    ShowValues();
}

// Converts millimetres to metres. For example, L1 = 60 and L2 = 125 show 0.06 and 0.125, and the
// area shows 0.0075 m².
void CSelectL1L2::ShowValues()
{
    const RadiatorBase base = Base();
    L1Value_->setText(Shown(base.L1 / 1000.0));
    L2Value_->setText(Shown(base.L2 / 1000.0));
    deltaValue_->setText(Shown(base.delta / 1000.0));
    // Dividing by 1000.0 converts each side before the product, so the integer slider values never
    // go through integer division.
    area_->setText(Shown(base.L1 / 1000.0 * (base.L2 / 1000.0)));
}

// Reads the sliders directly, so the result is the same after the dialog has closed, however it
// was closed.
RadiatorBase CSelectL1L2::Base() const
{
    return {L1_->value(), L2_->value(), delta_->value()};
}

CTypeRadiator::CTypeRadiator(double overheat, double heatFlux, QWidget* parent)
    : QDialog(parent), types_(new QButtonGroup(this))
{
    setObjectName("382");
    setWindowTitle("Выбор типа радиатора");
    auto* chart = new MarkedChart(kTypeChartBitmap, kTypeChart, this);
    // The heat flux goes on the x axis and the overheat on the y axis of this chart.
    chart->Mark(heatFlux, overheat);
    auto* grid = new QGridLayout;
    AddValueRow(grid, "Рассчитанное значение (t<sub>s</sub> − t<sub>с</sub>)", ValueLabel("1211", Shown(overheat), this), "°C");
    AddValueRow(grid, "Рассчитанное значение (Ф/А)", ValueLabel("1212", Shown(heatFlux), this), "Вт/м²");
    grid->setColumnStretch(3, 1);
    auto* group = new QGroupBox("По графику определите необходимый тип и выберите его", this);
    auto* radios = new QVBoxLayout(group);
    const std::pair<const char*, const char*> choices[] = {
        {"1213", "а1-б1 - пластинчатые радиаторы при свободной конвекции"},
        {"1001", "а2-б2 - ребристые радиатора при свободной конвекции"},
        {"1002", "а3-б3 - штыревые радиатора при свободной конвекции"},
    };
    // Button ids run upward from PlateRadiator in list order, so the order of the choices must
    // follow the order of the type constants.
    int type = PlateRadiator;
    for (const auto& [id, text] : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), group);
        radio->setObjectName(id);
        types_->addButton(radio, type++);
        radios->addWidget(radio);
    }
    // The group is exclusive and one button starts checked, so checkedId gives a valid type after
    // OK.
    types_->button(PlateRadiator)->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart, 0, Qt::AlignCenter);
    layout->addLayout(grid);
    layout->addWidget(group);
    layout->addWidget(OkButton(this));
}

int CTypeRadiator::Type() const
{
    // If the dialog was closed in any way other than OK, the answer is PlateRadiator, whatever
    // radio button is checked.
    return result() == QDialog::Accepted ? types_->checkedId() : PlateRadiator;
}

namespace {

// The table is only for reading: nothing connects its selection to the answer, which comes from
// the slider of CAfsv.
QTableWidget* ProfileList(QWidget* parent)
{
    auto* list = new QTableWidget(kRadiatorProfileCount, 6, parent);
    list->setObjectName("1216");
    list->setHorizontalHeaderLabels({"Номер", "h", "S'ш", "S''ш", "d", "δ1"});
    list->verticalHeader()->hide();
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setColumnWidth(0, 60);
    for (int column = 1; column < 6; ++column)
        list->setColumnWidth(column, 44);
    // All twelve rows at once, as the chart's zones are compared with them.
    list->verticalHeader()->setDefaultSectionSize(18);
    // The height is 12 rows × 18 px = 216 px, plus the header's height and a 4 px margin.
    list->setMinimumHeight(12 * 18 + list->horizontalHeader()->sizeHint().height() + 4);
    int row = 0;
    for (const ProfileTexts& profile : RadiatorProfileTable()) {
        // The cells follow the header columns 1..5 in order. Column 0 holds the 1-based row
        // number, which is the profile number.
        const char* cells[] = {profile.h, profile.pitch1, profile.pitch2, profile.d, profile.fin};
        list->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        for (int column = 1; column < 6; ++column)
            list->setItem(row, column, new QTableWidgetItem(QString::fromUtf8(cells[column - 1])));
        ++row;
    }
    return list;
}

} // namespace

CAfsv::CAfsv(double overheat, double alpha, QWidget* parent)
    : QDialog(parent), profile_(Slider("1223", {1, kRadiatorProfileCount}, this))
{
    setObjectName("384");
    setWindowTitle("Определение типа оребрения радиатора по αэф в условиях свободной конвекции");
    auto* chart = new MarkedChart(kAlphaChartBitmap, kAlphaChart, this);
    // The overheat goes on the x axis and αэф on the y axis of this chart.
    chart->Mark(overheat, alpha);
    auto* grid = new QGridLayout;
    AddValueRow(grid, "Рассчитанный эффективный коэффициент теплоотдачи α<sub>эф</sub>", ValueLabel("1214", Shown(alpha), this),
                "Вт/(м²·К)");
    AddValueRow(grid, "Рассчитанное значение (t<sub>s</sub> − t<sub>с</sub>)", ValueLabel("1211", Shown(overheat), this), "°C");
    grid->setColumnStretch(3, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(grid);
    right->addWidget(new QLabel("Типоразмеры радиаторов (значения даны в мм)", this));
    right->addWidget(ProfileList(this));
    right->addWidget(new QLabel("По графику определите номер и выберите его", this));
    // The label starts at "1" to match the slider's starting value, and the lambda keeps the two
    // in step from then on.
    auto* number = new QLabel("1", this);
    connect(profile_, &QSlider::valueChanged, number, [number](int value) { number->setNum(value); });
    profile_->setTickPosition(QSlider::TicksBelow);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(profile_);
    sliderRow->addWidget(number);
    right->addLayout(sliderRow);
    // A legend naming which chart zones belong to each radiator type. It matches the ranges that
    // ProfileFitsType checks.
    for (const char* line : {"Игольчато-штыревые:", "Сплошные кривые 1,2,3,4 - шаг S'ш",
                             "Пунктирные кривые 5,6,7,8 - шаг S''ш", "Ребристые:", "Заштрихованные области 9,10,11",
                             "Пластинчатые:", "Область 12"})
        right->addWidget(new QLabel(QString::fromUtf8(line), this));
    right->addWidget(OkButton(this));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chart, 0, Qt::AlignTop);
    layout->addLayout(right, 1);
}

int CAfsv::Profile() const
{
    // Unlike Type, this answers the slider's value however the dialog was closed.
    return profile_->value();
}

CMaterRad::CMaterRad(const std::vector<MaterialRecord>& records, QWidget* parent)
    : QDialog(parent), list_(new MaterialLibraryList("1021", "Коэффициент теплопроводности -", "1072", {}, this))
{
    setObjectName("386");
    setWindowTitle("Выбор материала для радиатора");
    // The list is filled with the given records, with the first record selected.
    list_->SetRecords(records, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(OkButton(this));
    // The list alone would make it narrower than its caption.
    setMinimumWidth(TitleBarWidth(*this));
}

int CMaterRad::Index() const
{
    // Answers the list's current index however the dialog was closed.
    return list_->CurrentIndex();
}

CGrafB::CGrafB(double B, double areaRatio, double proposed, QWidget* parent)
    : QDialog(parent), edit_(new NumberEdit("1175", kBetaField, this))
{
    setObjectName("388");
    setWindowTitle("Зависимость β от чисел подобия");
    auto* chart = new MarkedChart(kBetaChartBitmap, kBetaChart, this);
    // The curve of this B among the drawn ones, from the same model as the chart.
    std::vector<ChartPoint> curve;
    // Samples the ratio geometrically from 0.004 upward in steps of 4 % (0.004, 0.00416,
    // 0.004326…) up to the chart's x1. If x1 is below 0.004, the curve is empty and AddCurve draws
    // nothing.
    for (double r = 0.004; r <= kBetaChart.x1; r *= 1.04)
        curve.push_back({r, SpreadingFactor(B, r)});
    chart->AddCurve(curve);
    // Marks the given ratio against the proposed β, so the mark sits on or near the drawn curve
    // for this B.
    chart->Mark(areaRatio, proposed);
    auto* grid = new QGridLayout;
    AddValueRow(grid, "Рассчитанное значение В -", ValueLabel("1219", Shown(B), this));
    AddValueRow(grid, "Рассчитанное значение Аи/А -", ValueLabel("1220", Shown(areaRatio), this));
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(edit_->FieldName(), this), row, 0);
    grid->addWidget(edit_, row, 1);
    grid->setColumnStretch(2, 1);
    // The edit is filled with the proposed value, so pressing OK without typing accepts it.
    edit_->setText(Shown(proposed));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart, 0, Qt::AlignCenter);
    layout->addLayout(grid);
    layout->addWidget(OkButton(this));
}

void CGrafB::accept()
{
    // A text that is no positive number keeps the dialog open with the field's rule.
    if (const QString problem = edit_->Problem(true); !problem.isEmpty()) {
        QMessageBox::warning(this, "QOR", problem);
        return;
    }
    // This relies on Value holding a number whenever Problem reports nothing. beta_ changes only
    // here, so it stays 0 unless OK succeeds.
    beta_ = *edit_->Value();
    QDialog::accept();
}

} // namespace qor

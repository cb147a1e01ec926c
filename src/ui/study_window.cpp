/*
 * Builds the window of a computed study. The chart view holds the study and its marks, and sits
 * above a slider on the input's axis, the goal, tally and gap labels, and the points table, split
 * from the chart. The table, labels and outputs all read the study back through Shown() and
 * Marks(). The slider and the chart's cursor follow each other. Moving the slider moves the
 * cursor. The chart's CursorMoved signal places the slider with its signals blocked, so the two do
 * not loop.
 */
#include "ui/study_window.h"

#include "ui/chart_window_parts.h"
#include "ui/file_dialogs.h"
#include "study/gap_reasons.h"
#include "study/shown_names.h"
#include "ui/message_box.h"
#include "ui/study_chart_view.h"
#include "ui/study_output.h"
#include "ui/study_points.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace qor {

namespace {

QString Tally(const Study& study)
{
    return QString("Точек: %1. Пропусков: %2. Вне области применимости формул: %3.")
        .arg(study.points.size())
        .arg(GapPoints(study))
        .arg(WarnedPoints(study));
}

// Why points are missing, and first that none gives a value when so.
QString GapsText(const Study& study)
{
    QStringList lines;
    // The "nothing to draw" line comes before the per-reason lines.
    if (NoValues(study))
        lines << "Ни одна точка не дает значения: рисовать нечего.";
    for (const GapReason& gap : GapReasons(study))
        lines << QString::fromStdString(GapReasonLine(study, gap));
    // An empty string means there are no gaps, and the constructor then leaves the label out.
    return lines.join('\n');
}

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The object name lets the label be found with findChild.
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

StudyWindow::StudyWindow(Study study, StudyMarks marks, QWidget* parent)
    : QDialog(parent), chart_(new StudyChartView(std::move(study), std::move(marks), this)),
      table_(new QTableWidget(this))
{
    setWindowTitle("Исследование");
    // The window frees itself on close, so no one else deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    table_->setObjectName("points");
    // The study was moved into the chart, so the table reads the chart's copy.
    FillStudyTable(*table_, chart_->Shown());

    auto* top = new QWidget(this);
    auto* chartPart = new QVBoxLayout(top);
    chartPart->setContentsMargins(0, 0, 0, 0);
    chartPart->addWidget(chart_, 1);
    // MakeSliderRow reads chart_, which the initializer list has already made.
    chartPart->addWidget(MakeSliderRow());
    // The goal label appears only when a goal answer was found.
    if (chart_->Marks().goal)
        chartPart->addWidget(NamedLabel("goal", QString::fromStdString(chart_->Marks().goal->text), top));
    chartPart->addWidget(NamedLabel("tally", Tally(chart_->Shown()), top));
    if (const QString gaps = GapsText(chart_->Shown()); !gaps.isEmpty()) {
        QLabel* label = NamedLabel("gaps", gaps, top);
        label->setWordWrap(true);
        chartPart->addWidget(label);
    }
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Starting heights are 640 and 240; on resize, extra space divides 3 to 1.
    splitter->setSizes({640, 240});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(MakeChartButtons(
        *this, [this] { Save(); }, [this] { Print(); }, [this] { Copy(); }));
    connect(chart_, &StudyChartView::CursorMoved, this, &StudyWindow::PlaceSlider);
    resize(960, 660);
}

StudyWindow::~StudyWindow() = default;

QWidget* StudyWindow::MakeSliderRow()
{
    auto* row = new QWidget(this);
    slider_ = new QSlider(Qt::Horizontal, row);
    slider_->setObjectName("slider");
    // Positions 0 to kStudySliderSteps stand for fractions 0 to 1 of the chart's x axis.
    slider_->setRange(0, kStudySliderSteps);
    // The slider starts at the input's value in the calculation, the cursor hidden till it moves.
    if (chart_->Marks().current)
        PlaceSlider(*chart_->Marks().current);
    connect(slider_, &QSlider::valueChanged, this, &StudyWindow::SliderMoved);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const Study& study = chart_->Shown();
    layout->addWidget(new QLabel(QString::fromStdString(ShownName(study.field)) + ":", row));
    layout->addWidget(slider_, 1);
    return row;
}


void StudyWindow::SliderMoved(int position)
{
    // The position over the step count gives the fraction; for example, 250 of 1000 is 0.25, which
    // AxisValue turns into an input on the x axis.
    chart_->MoveCursorTo(AxisValue(chart_->Layout().x, static_cast<double>(position) / kStudySliderSteps));
}

void StudyWindow::PlaceSlider(double input)
{
    const double fraction = AxisFraction(chart_->Layout().x, input);
    // An input with no finite place on the axis leaves the slider where it was.
    if (!std::isfinite(fraction))
        return;
    // Without the blocker, setValue would call SliderMoved and push the cursor back.
    const QSignalBlocker quiet(slider_);
    // Rounded to the nearest step; for example, a fraction of 0.4567 gives 457.
    slider_->setValue(static_cast<int>(std::lround(fraction * kStudySliderSteps)));
}

void StudyWindow::Save()
{
    QString filter;
    // The filter chosen is written back and decides both the CSV form and the suffix added.
    const QString chosen =
        AskSaveFileName(this, "Сохранить исследование", "Исследование.csv", kStudyFileFilters, &filter);
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;
    if (const auto error =
            SaveStudyFile(WithStudySuffix(chosen, filter), CsvFormOfFilter(filter), chart_->Shown(), chart_->Marks()))
        ShowMessage(this, QMessageBox::Critical, windowTitle(), *error);
}

void StudyWindow::Print()
{
    // Made once and kept, so the print dialog's settings carry over to the next print from this
    // window.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), this);
    // The chart fits a single page, so only page 1 can be chosen.
    dialog.setMinMax(1, 1);
    if (ExecPrintDialog(dialog, "Исследование") == QDialog::Accepted)
        PrintStudyChart(*printer_, chart_->Shown(), chart_->Marks());
}

void StudyWindow::Copy()
{
    CopyStudyChart(chart_->Shown(), chart_->Marks());
}

} // namespace qor

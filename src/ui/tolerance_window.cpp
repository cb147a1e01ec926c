/*
 * Shows one finished analysis in a dialog that deletes itself on close: the chart view owns the
 * analysis, a selectable tally line sits under it, and the shared chart buttons call Save, Print
 * and Copy. Each of the three hands the analysis returned by chart_->Shown() to the output
 * functions, so the file, the page and the clipboard all get the same analysis.
 */
#include "ui/tolerance_window.h"

#include "ui/chart_window_parts.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/tolerance_chart_view.h"
#include "ui/tolerance_output.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qor {

namespace {

// The window within a 1280×720 screen, its frame and the desktop's panels included.
constexpr QSize kLargestWindow(1200, 640);

} // namespace

QString ToleranceTally(const ToleranceAnalysis& analysis)
{
    // Samples without a result are the samples minus those computed: 10000 samples with 9997
    // computed give 3.
    return QString("Выборок: %1. Без результата: %2. Вне области применимости формул: %3.")
        .arg(analysis.samples.size())
        .arg(analysis.samples.size() - analysis.computed)
        .arg(analysis.warned);
}

ToleranceWindow::ToleranceWindow(ToleranceAnalysis analysis, QWidget* parent)
    : QDialog(parent), chart_(new ToleranceChartView(std::move(analysis), this))
{
    setWindowTitle("Допуски");
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    auto* tally = new QLabel(ToleranceTally(chart_->Shown()), this);
    tally->setObjectName("tally");
    tally->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addWidget(tally);
    layout->addWidget(MakeChartButtons(
        *this, [this] { Save(); }, [this] { Print(); }, [this] { Copy(); }));
    // The layout's preferred size, cut down to kLargestWindow in each dimension separately.
    resize(sizeHint().boundedTo(kLargestWindow));
}

ToleranceWindow::~ToleranceWindow() = default;


void ToleranceWindow::Save()
{
    QString filter;
    const QString chosen =
        AskSaveFileName(this, "Сохранить допуски", "Допуски.csv", kToleranceFileFilters, &filter);
    // An empty name means the dialog was cancelled; nothing is written.
    if (chosen.isEmpty())
        return;
    // The one chosen filter picks both the suffix added to the name and the CSV form of the
    // samples.
    if (const auto error = SaveToleranceFile(WithToleranceSuffix(chosen, filter), CsvFormOfFilter(filter), chart_->Shown()))
        ShowMessage(this, QMessageBox::Critical, windowTitle(), *error);
}

void ToleranceWindow::Print()
{
    // Made on the first print and kept, so the printer and page chosen stay set for the next print
    // from this window.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), this);
    // The chart prints on a single page, so the dialog offers only page 1.
    dialog.setMinMax(1, 1);
    if (ExecPrintDialog(dialog, "Допуски") == QDialog::Accepted)
        PrintToleranceChart(*printer_, chart_->Shown());
}

void ToleranceWindow::Copy()
{
    CopyToleranceChart(chart_->Shown());
}

} // namespace qor

// How a whole repaint of each calculation's example page compares with the least any repaint
// costs: filling the page and copying it to the window, at 100 % and at 200 % zoom. Prints
// every ratio and the worst; the aim is at most 3.
#include "document/CQORDoc.h"
#include "document/named_answers.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"
#include "report/continue_command.h"
#include "report/qt_page_render.h"
#include "report/qt_picture_catalogue.h"
#include "report/repaint.h"
#include "report/report_view.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QtMath>
#include <benchmark/benchmark.h>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>

namespace {

constexpr int kMostContinues = 12; // more than any staged calculation has

// The window the page is copied to and the page image, both at the zoom.
struct Window {
    explicit Window(double zoom)
        : target(qCeil(800 * zoom), qCeil(1200 * zoom), QImage::Format_RGB32), offscreen(target.size(), target.format())
    {
    }
    void CopyToWindow()
    {
        QPainter window(&target);
        window.drawImage(0, 0, offscreen);
        benchmark::DoNotOptimize(target.constBits());
    }
    QImage target;
    QImage offscreen;
};

void Baseline(benchmark::State& state, double zoom)
{
    Window window(zoom);
    for (auto _ : state) {
        window.offscreen.fill(Qt::white);
        window.CopyToWindow();
    }
}

// A calculation with its example taken through every stage: its fullest page.
struct ExamplePage {
    explicit ExamplePage(const qor::PracticeEntry& practice)
        : pictures(QDir::currentPath()), prompts(answers), view(doc, pictures)
    {
        view.ViewMode = qor::kReportMode;
        view.LineStep = qor::MeasureLineStep();
        doc.PracticeType = practice.code;
        practice.loadExample(doc);
        doc.RecomputeNeeded = 1;
        qor::RunPendingCompute(view, prompts);
        for (int i = 0; practice.staged && i < kMostContinues; ++i) {
            const int stage = doc.Stage;
            try {
                qor::ContinueCalculation(view, prompts);
            } catch (const qor::UnsettledQuestion&) {
                break;
            }
            if (doc.Stage == stage)
                break;
        }
    }
    qor::CQORDoc doc;
    qor::NamedAnswers answers;
    const qor::QtPictureCatalogue pictures;
    qor::SilentPrompts prompts;
    qor::ReportView view;
};

// As the view repaints: the page straight onto the window, which the window system buffers.
void Repaint(benchmark::State& state, const qor::PracticeEntry* practice, double zoom)
{
    const auto page = std::make_unique<ExamplePage>(*practice);
    Window window(zoom);
    for (auto _ : state) {
        QPainter onWindow(&window.target);
        onWindow.scale(zoom, zoom);
        qor::PaintPage(page->view, onWindow, 0);
        benchmark::DoNotOptimize(window.target.constBits());
    }
}

std::string ZoomName(double zoom)
{
    return std::to_string(static_cast<int>(zoom * 100)) + "%";
}

void RegisterBenchmarks()
{
    for (const double zoom : {1.0, 2.0}) {
        benchmark::RegisterBenchmark(("Baseline/" + ZoomName(zoom)).c_str(), Baseline, zoom)
            ->Unit(benchmark::kMicrosecond);
        for (const qor::PracticeEntry& practice : qor::PracticeRegistry())
            if (practice.loadExample && practice.report)
                benchmark::RegisterBenchmark(
                    ("Repaint/" + std::to_string(qor::CodeNumber(practice.code)) + "/" + ZoomName(zoom)).c_str(), Repaint,
                    &practice, zoom)
                    ->Unit(benchmark::kMicrosecond);
    }
}

// Keeps the time per iteration of each benchmark to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const
    {
        double worst = 0;
        std::string worstName;
        for (const auto& [name, time] : times_) {
            if (name.rfind("Repaint/", 0) != 0)
                continue;
            const auto base = times_.find("Baseline/" + name.substr(name.rfind('/') + 1));
            if (base == times_.end() || base->second <= 0)
                continue;
            const double ratio = time / base->second;
            std::cout << std::left << std::setw(20) << name << " repaint / bare page fill and copy: " << ratio << '\n';
            if (ratio > worst) {
                worst = ratio;
                worstName = name;
            }
        }
        if (!worstName.empty())
            std::cout << "worst: " << worstName << ' ' << worst << " (aim: at most 3)\n";
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

// How a whole repaint of the practice-12 page compares with the least any repaint costs:
// filling an 800 x 1200 page and copying it. Prints the ratio; the aim is at most 3.
#include "document/CQORDoc.h"
#include "document/prompts.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/page_render.h"
#include "report/qt_picture_catalogue.h"
#include "report/repaint.h"
#include "report/report_view.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <iostream>
#include <map>

namespace {

class SilentPrompts : public qor::Prompts {
public:
    void Message(qor::MessageIcon, const std::string&) override {}
};

struct Page {
    QImage target{800, 1200, QImage::Format_RGB32};
};

void Baseline(benchmark::State& state)
{
    Page page;
    QImage offscreen(800, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        offscreen.fill(Qt::white);
        QPainter window(&page.target);
        window.drawImage(0, 0, offscreen);
        benchmark::DoNotOptimize(page.target.constBits());
    }
}

void PracticeTwelveRepaint(benchmark::State& state)
{
    qor::CQORDoc doc;
    SilentPrompts prompts;
    const qor::QtPictureCatalogue pictures(QDir::currentPath());
    qor::ReportView view(doc, pictures, prompts);
    view.ViewMode = qor::kReportMode;
    view.LineStep = qor::MeasureLineStep();
    doc.PracticeType = 11;
    qor::LoadResistanceConversionExample(doc);
    doc.RecomputeNeeded = 1;
    qor::RunPendingCompute(view);

    Page page;
    QImage offscreen(800, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        {
            QPainter onPage(&offscreen);
            qor::PaintPage(view, onPage, 0);
        }
        QPainter window(&page.target);
        window.drawImage(0, 0, offscreen);
        benchmark::DoNotOptimize(page.target.constBits());
    }
}

BENCHMARK(Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(PracticeTwelveRepaint)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration of each benchmark to print their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const
    {
        const auto base = times_.find("Baseline");
        const auto page = times_.find("PracticeTwelveRepaint");
        if (base == times_.end() || page == times_.end() || base->second <= 0)
            return;
        std::cout << "practice-12 repaint / bare page fill and copy: " << page->second / base->second
                  << " (aim: at most 3)\n";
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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}

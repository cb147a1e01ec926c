// How long the study window's chart takes to redraw while its slider is dragged: the chart of a
// study of 1000 points painted by its widget with the cursor moved each time, against the least
// any repaint of a page costs (filling a bare page and copying it to the window). Prints the
// ratio and the time of one redraw; the aim is one frame at 60 Hz.
#include "document/practice_registry.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "study/opening_study.h"
#include "ui/study_chart_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <iostream>
#include <map>

namespace {

constexpr int kPoints = 1000;
constexpr double kFrameMicroseconds = 1e6 / 60;

// The sealed case's example with its power stepped: four results on two axes.
qor::Study SealedCaseStudy()
{
    qor::CQORDoc doc;
    doc.PracticeType = qor::kSealedCaseApproxCode;
    qor::FindPractice(doc.PracticeType)->loadExample(doc);
    const qor::StudyRequest request{"P", {1, 1000, kPoints, qor::StudyScale::Linear}, {}, {}};
    const auto made = qor::MakeEvaluator(doc, request);
    return qor::RunStudy(std::get<qor::StudyEvaluator>(made), request.range);
}

// A bare page of the report filled and copied to the window.
void PageFloor(benchmark::State& state)
{
    QImage page(800, 1200, QImage::Format_RGB32);
    QImage window(page.size(), page.format());
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter(&window).drawImage(0, 0, page);
        benchmark::DoNotOptimize(window.constBits());
    }
}

void SliderRedraw(benchmark::State& state, const qor::Study* study)
{
    qor::StudyChartView chart(*study, {study->points[kPoints / 3].input, std::nullopt, std::nullopt});
    chart.resize(qor::kStudyChartSize);
    QImage window(chart.size(), QImage::Format_RGB32);
    std::size_t step = 0;
    for (auto _ : state) {
        chart.MoveCursorTo(study->points[step++ % study->points.size()].input);
        chart.render(&window);
        benchmark::DoNotOptimize(window.constBits());
    }
}

// Keeps the time of each benchmark to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                microseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const
    {
        const auto floor = microseconds_.find("PageFloor");
        const auto redraw = microseconds_.find("SliderRedraw/1000");
        if (floor == microseconds_.end() || redraw == microseconds_.end())
            return;
        std::cout << "slider redraw / bare page fill and copy: " << redraw->second / floor->second << '\n'
                  << "one redraw: " << redraw->second / 1000 << " ms (aim: within one 60 Hz frame, "
                  << kFrameMicroseconds / 1000 << " ms)\n";
    }

private:
    std::map<std::string, double> microseconds_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const qor::Study study = SealedCaseStudy();
    benchmark::RegisterBenchmark("PageFloor", PageFloor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SliderRedraw/1000", SliderRedraw, &study)->Unit(benchmark::kMicrosecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}

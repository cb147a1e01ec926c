// The points that the radiator selection reads off its three charts: a point off a chart's axes
// is marked under the step that sends the user to the chart, on that stage's page, and counted
// under the title; a point on the chart marks nothing. The stages are walked with the answers
// that qor-render's --stage and --answer would give.
#include "practices/radiator/radiator.h"
#include "report/continue_command.h"
#include "support/range_pages.h"

#include <cmath>
#include <functional>

namespace qor {
namespace {


struct ChartReading {
    const char* name;
    std::function<void(RadiatorInput&)> change; // from the example
    std::vector<const char*> answers;           // NAME=VALUE
    int stage;                                  // continues from page 1
    int step;
    const char* line; // nullptr: every point of the page lies on its chart
};

class RadiatorCharts : public test::RangePages, public ::testing::WithParamInterface<ChartReading> {};

TEST_P(RadiatorCharts, APointOffAChartIsMarkedUnderTheStepThatReadsIt)
{
    const ChartReading& c = GetParam();
    doc.PracticeType = kRadiatorCode;
    doc.WorkDir = "/nonexistent"; // the built-in conductivities
    LoadRadiatorExample(doc);
    c.change(doc.In<RadiatorInput>());
    for (const char* answer : c.answers)
        ASSERT_FALSE(answers.Add(answer)) << answer;
    ComputeAndDraw();
    for (int i = 0; i < c.stage; ++i)
        ContinueCalculation(view, prompts);
    ASSERT_EQ(doc.Stage, c.stage) << "the checks between the stages sent the calculation back";
    DrawPage();
    if (c.line) {
        ExpectMarkedUnder(c.step, c.line);
        return;
    }
    EXPECT_EQ(StepsMarked(view.Results.RangesLeft, view.Results.Checks, c.stage), 0u);
    for (const DrawnItem& item : Warnings())
        ADD_FAILURE() << "marked: " << item.text;
}

void Unchanged(RadiatorInput&) {}
// Power and allowed temperature that put q = 50 below the type chart with the widest base.
void TinyPower(RadiatorInput& in)
{
    in.Phi = 0.5, in.tpAllowed = 90;
}
// (tи − tс) = 56: the first overheat (ts − tс)′ = 46.67 still passes the check of 10…50.
void CoolAir(RadiatorInput& in)
{
    in.tc = 20;
}

// A pin radiator of 80 × 50 mm: αэф′ = 100 with the example, on the fin chart's top edge.
const std::vector<const char*> kPin80x50 = {"L1=80", "L2=50", "delta=2", "type=2", "profile=1"};

std::vector<const char*> Pin80x50With(const char* beta)
{
    std::vector<const char*> answers = kPin80x50;
    answers.push_back(beta);
    return answers;
}

INSTANTIATE_TEST_SUITE_P(
    Charts, RadiatorCharts,
    ::testing::Values(
        // Page 2, chart of the radiator type.
        ChartReading{"HeatFluxOnTheTypeChart", Unchanged, kPin80x50, 1, 3, nullptr},
        ChartReading{"HeatFluxBelowTheTypeChart", TinyPower, {"L1=80", "L2=125"}, 1, 3,
                   "Вне области применимости: q = 50 (поле графика типа радиатора для 100 ≤ q ≤ 5·10⁴)"},
        ChartReading{"OverheatJustUnderTheTypeChartsTop", [](RadiatorInput& in) { in.tc = 23; }, kPin80x50, 1, 3,
                   nullptr},
        ChartReading{"OverheatAboveTheTypeChart", CoolAir, kPin80x50, 1, 3,
                   "Вне области применимости: (ts − tс)′ = 46.6667 (поле графика типа радиатора для 0 ≤ (ts − tс)′ ≤ "
                   "45)"},
        // Page 3, chart of the fins.
        ChartReading{"AlphaOnTheFinChartsTop", Unchanged, kPin80x50, 2, 3, nullptr},
        ChartReading{"AlphaAboveTheFinChartAsTheDialogsOpen", Unchanged, {}, 2, 3,
                   "Вне области применимости: αэф = 250 (поле графика типа оребрения для 0 ≤ αэф ≤ 100)"},
        // Page 5, chart of β.
        ChartReading{"AreaShareOnTheBetaChart", [](RadiatorInput& in) { in.Ai = 0.002; }, kPin80x50, 4, 3, nullptr},
        ChartReading{"AreaShareBeyondTheBetaChart", [](RadiatorInput& in) { in.Ai = 0.003; }, kPin80x50, 4, 3,
                   "Вне области применимости: Aи/A = 0.75 (поле графика β для 0 ≤ Aи/A ≤ 0.55)"},
        // Page 6: β″ read off the chart of β, then the chart of the type again.
        ChartReading{"BetaOnTheBetaChartsTop", Unchanged, Pin80x50With("beta=3.5"), 5, 1, nullptr},
        ChartReading{"BetaAboveTheBetaChart", Unchanged, Pin80x50With("beta=4"), 5, 1,
                   "Вне области применимости: β″ = 4 (поле графика β для 1 ≤ β″ ≤ 3.5)"},
        ChartReading{"HeatFluxBelowTheTypeChartAgain", TinyPower, {"L1=80", "L2=125", "type=2", "beta=1.2"}, 5, 3,
                   "Вне области применимости: q = 50 (поле графика типа радиатора для 100 ≤ q ≤ 5·10⁴)"},
        ChartReading{"SecondOverheatOnTheTypeChart", CoolAir, Pin80x50With("beta=1.25"), 5, 3, nullptr},
        ChartReading{"SecondOverheatAboveTheTypeChart", CoolAir, Pin80x50With("beta=1.2"), 5, 3,
                   "Вне области применимости: (ts − tс)″ = 46.6667 (поле графика типа радиатора для 0 ≤ (ts − tс)″ ≤ "
                   "45)"},
        // Page 7, chart of the fins again: neither value is checked before it.
        ChartReading{"SecondPointOnTheFinChart", CoolAir, Pin80x50With("beta=1.2"), 6, 3, nullptr},
        ChartReading{"SecondOverheatBeyondTheFinChart", CoolAir, Pin80x50With("beta=1.1"), 6, 3,
                   "Вне области применимости: (ts − tс)″ = 50.9091 (поле графика типа оребрения для 10 ≤ (ts − tс)″ ≤ "
                   "50)"},
        ChartReading{"SecondAlphaOnTheFinChartsTop", Unchanged, Pin80x50With("beta=1.2"), 6, 3, nullptr},
        ChartReading{"SecondAlphaAboveTheFinChart", Unchanged, Pin80x50With("beta=1.5"), 6, 3,
                   "Вне области применимости: αэф = 125 (поле графика типа оребрения для 0 ≤ αэф ≤ 100)"}),
    [](const ::testing::TestParamInfo<ChartReading>& info) { return std::string(info.param.name); });

// A check that abandons the calculation leaves the page's steps uncomputed: q, say, is still
// the 0 it started with, and marks nothing (no count on the status bar, no console warning).
struct Abandoning {
    const char* name;
    std::function<void(RadiatorInput&)> change; // from the example
};

class RadiatorAbandoned : public test::RangePages, public ::testing::WithParamInterface<Abandoning> {};

TEST_P(RadiatorAbandoned, AStepNeverComputedMarksNothing)
{
    doc.PracticeType = kRadiatorCode;
    LoadRadiatorExample(doc);
    GetParam().change(doc.In<RadiatorInput>());
    ComputeAndDraw();
    ContinueCalculation(view, prompts);
    ASSERT_TRUE(view.Results.Abandoned);
    EXPECT_EQ(StepsMarked(view.Results.RangesLeft, view.Results.Checks, doc.Stage), 0u);
    for (const RangeLeft& left : RangesOnPage(view.Results.RangesLeft, doc.Stage))
        ADD_FAILURE() << ConsoleWarning(left);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RadiatorAbandoned,
    ::testing::Values(Abandoning{"OverheatBelowTen", [](RadiatorInput& in) { in.tc = 70; }},
                      Abandoning{"OverheatAboveFifty", [](RadiatorInput& in) { in.tc = 0; }},
                      Abandoning{"OverheatUndefined", [](RadiatorInput& in) { in.Rk = std::nan(""); }}),
    [](const ::testing::TestParamInfo<Abandoning>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor

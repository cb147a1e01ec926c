// The declared ranges of validity of every calculation that has them: a case outside each one
// draws its line in the warning colour under its step and counts the step under the title;
// the worked examples show which calculations leave a range as they stand.
#include "document/practice_registry.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "practices/perforated_case/perforated_case.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiation/radiation.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "report/continue_command.h"
#include "support/calculation_pages.h"
#include "support/range_pages.h"

#include <functional>

namespace qor {
namespace {

// The example of a calculation, changed, continued and drawn.
class ChangedExample : public test::RangePages {
protected:
    // Loads the example of the given code and applies the change. It then computes and draws once,
    // sends the given number of continue commands, and draws again. The page drawn last is the one
    // the tests read.
    void DrawChangedExample(int code, const std::function<void(CQORDoc&)>& change, int continues)
    {
        doc.PracticeType = PracticeCode{code};
        // The example is loaded before the change, so each case differs from a known input only in
        // the fields its lambda sets.
        FindPractice(PracticeCode{code})->loadExample(doc);
        change(doc);
        ComputeAndDraw();
        // The continues act on the computed document. Cases of code 7 pass 1 or 2 here, so the
        // page they check lies that many continues past the first one.
        for (int i = 0; i < continues; ++i)
            ContinueCalculation(view, prompts);
        DrawPage();
    }
};

// One case that leaves a range. Its name becomes the test name. The change turns the example into
// an out-of-range input. The page must then show the exact text of line under step number step.
struct OutOfRange {
    const char* name;
    int code;
    std::function<void(CQORDoc&)> change; // from the example
    int continues;                         // continue commands before the page is drawn
    int step;
    const char* line;
};

// Joins the drawing fixture with the parameter, so every OutOfRange value runs the same body.
class ValidityRanges : public ChangedExample, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(ValidityRanges, AStepOutsideItsRangeIsMarkedUnderItAndCounted)
{
    const OutOfRange& c = GetParam();
    // The same change can leave different ranges on different pages. With G = 0.0002 and one
    // continue, one line is marked under step 1 and another under step 5. With G = 0.001, two
    // continues reach a page that marks step 4.
    DrawChangedExample(c.code, c.change, c.continues);
    ExpectMarkedUnder(c.step, c.line);
}

// Each case leaves the range of its line; the others hold but for the slowest flow, which leaves two.
INSTANTIATE_TEST_SUITE_P(
    Practices, ValidityRanges,
    ::testing::Values(
        OutOfRange{"AirBelowItsTable", 0, [](CQORDoc& d) { d.In<FlatSurfaceInput>().t = -70, d.In<FlatSurfaceInput>().tc = -90; }, 0, 2,
                   "Вне области применимости: tm = -80 (таблица свойств воздуха для -50 ≤ tm ≤ 140)"},
        OutOfRange{"WaterThatContractsOnWarming", 0,
                   [](CQORDoc& d) { d.In<FlatSurfaceInput>() = {50, 70, 2, 0, kVertical, "Вода"}; }, 0, 2,
                   "Вне области применимости: tm = 1 (таблица свойств воды с β > 0 для 4 ≤ tm ≤ 100)"},
        OutOfRange{"QuarterLawOfAMillimetrePlate", 0,
                   [](CQORDoc& d) { d.In<FlatSurfaceInput>() = {1, 1, 21, 20, kVertical, "Воздух"}; }, 0, 5,
                   "Вне области применимости: Gr·Pr = 0.100557 (закон 1/4 степени для Gr·Pr ≥ 1000)"},
        OutOfRange{"ThirdLawOfATwentyMetreWall", 0, [](CQORDoc& d) { d.In<FlatSurfaceInput>().H = 20000; }, 0, 5,
                   "Вне области применимости: Gr·Pr = 1.9406E+13 (закон 1/3 степени для Gr·Pr ≤ 10¹³)"},
        OutOfRange{"BodyLargerThanItsShell", 1,
                   [](CQORDoc& d) { d.In<RadiationInput>().RadiationCase = kBodyInShell, d.In<RadiationInput>().d2 = 25; }, 0, 3,
                   "Вне области применимости: φ = 4 (тело внутри оболочки: F1 ≤ F2 для φ ≤ 1)"},
        OutOfRange{"LaminarBelowTheViscousGravitationalRegime", 3, [](CQORDoc&) {}, 0, 6,
                   "Вне области применимости: Gr·Pr = 66.4181 (формула вязкостно-гравитационного режима для Gr·Pr ≥ "
                   "8·10⁵)"},
        OutOfRange{"PipeAirBelowItsTable", 3, [](CQORDoc& d) { d.In<PipeFlowInput>().t = -80, d.In<PipeFlowInput>().t_w = -100; }, 0, 3,
                   "Вне области применимости: tm = -90 (таблица свойств воздуха для -50 ≤ tm ≤ 140)"},
        OutOfRange{"TurbulentBeyondAMillion", 3,
                   [](CQORDoc& d) { d.In<PipeFlowInput>().FlowMode = kVelocityGiven, d.In<PipeFlowInput>().w_in = 100, d.In<PipeFlowInput>().d = 200; },
                   0, 6, "Вне области применимости: Re = 1.32802E+06 (формула турбулентного режима для Re ≤ 10⁶)"},
        OutOfRange{"CompressibleAir", 3,
                   [](CQORDoc& d) { d.In<PipeFlowInput>().FlowMode = kFlowGiven, d.In<PipeFlowInput>().G = 5000; }, 0, 2,
                   "Вне области применимости: Ma = 0.32482 (формулы несжимаемого течения для Ma ≤ 0.3)"},
        OutOfRange{"FluxBelowTheChartAboveFreeAirsLimit", 4, [](CQORDoc& d) { d.In<CoolingChoiceInput>().t_el = 26; }, 0, 10,
                   "Вне области применимости: lg q = 0.936502 (поле графика областей охлаждения для 1 ≤ lg q ≤ 5)"},
        OutOfRange{"ElementsColderThanTheMedium", 4, [](CQORDoc& d) { d.In<CoolingChoiceInput>().t_el = d.In<CoolingChoiceInput>().t_amb - 10; },
                   0, 10, "Вне области применимости: Δtc = -10 (поле графика областей охлаждения для 0 ≤ Δtc ≤ 100)"},
        OutOfRange{"SealedCaseInArcticAir", 5, [](CQORDoc& d) { d.In<SealedCaseApproxInput>().tc = -60; }, 0, 10,
                   "Вне области применимости: tc = -60 (таблица свойств воздуха для -50 ≤ tc ≤ 140)"},
        OutOfRange{"CharacteristicInArcticAir", 6, [](CQORDoc& d) { d.In<SealedCaseCharInput>().tc = -60; }, 0, 10,
                   "Вне области применимости: tm = -59 (таблица свойств воздуха для -50 ≤ tm ≤ 140)"},
        OutOfRange{"InletAirBelowItsTable", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().tIn = -60; }, 1, 1,
                   "Вне области применимости: tвх = -60 (таблица свойств воздуха для -50 ≤ tвх ≤ 140)"},
        OutOfRange{"OutletAirHotterThanTheZone", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().tIn = 120; }, 1, 5,
                   "Вне области применимости: tВЫХ − tЗ = 60.8519 (теплообмен зоны с воздухом для tВЫХ − tЗ ≤ 0)"},
        OutOfRange{"ZoneFlowPastItsLaw", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.1; }, 1, 1,
                   "Вне области применимости: Re = 4824.85 (формула теплообмена нагретой зоны для 10 ≤ Re ≤ 2000)"},
        OutOfRange{"ZoneFlowShortOfItsLaw", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.0002; }, 1, 1,
                   "Вне области применимости: Re = 9.6497 (формула теплообмена нагретой зоны для 10 ≤ Re ≤ 2000)"},
        OutOfRange{"AirLeavingColderThanItCame", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.0002; }, 1, 5,
                   "нагрев воздуха отрицателен: расход слишком мал для этой модели"},
        OutOfRange{"AirLeavingColderThanItCameRoughly", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.001; }, 2, 4,
                   "нагрев воздуха отрицателен: расход слишком мал для этой модели"},
        OutOfRange{"ZoneHotterThanItsCoefficients", 8, [](CQORDoc& d) { d.In<PerforatedCaseInput>().P = 200; }, 0, 10,
                   "Вне области применимости: ϑЗ = 103.963 (постоянные коэффициенты 6 и 9 Вт/(м²·К) для ϑЗ ≤ 100)"},
        OutOfRange{"PerforatedCaseInArcticAir", 8, [](CQORDoc& d) { d.In<PerforatedCaseInput>().tc = -60; }, 0, 7,
                   "Вне области применимости: tc = -60 (таблица свойств воздуха для -50 ≤ tc ≤ 140)"}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) { return std::string(info.param.name); });

// A case that must stay inside every range. It has the same change and continue count as
// OutOfRange, but no step or line to expect.
struct WithinRange {
    const char* name;
    int code;
    std::function<void(CQORDoc&)> change; // from the example
    int continues;
};

class WithinRanges : public ChangedExample, public ::testing::WithParamInterface<WithinRange> {};

TEST_P(WithinRanges, NothingIsMarked)
{
    const WithinRange& c = GetParam();
    DrawChangedExample(c.code, c.change, c.continues);
    // RangesLeft must be empty. The streamed message is evaluated only when the expectation fails,
    // so front() is read only when there is a range to print. Its console line then names the
    // value and the bounds. The page must also draw no warnings.
    EXPECT_TRUE(view.Results.RangesLeft.empty()) << ConsoleWarning(view.Results.RangesLeft.front());
    EXPECT_TRUE(Warnings().empty());
}

// Beside the edges of the ranges above, and where a factor holds by definition.
INSTANTIATE_TEST_SUITE_P(
    Practices, WithinRanges,
    ::testing::Values(
        WithinRange{"TheVentilatedExample", 7, [](CQORDoc&) {}, 1},
        WithinRange{"PressureAboveTheKpTableIsNormal", 4, [](CQORDoc& d) { d.In<CoolingChoiceInput>().H = 0.9; }, 0},
        WithinRange{"ZoneFlowSlowButLaminar", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.0015; }, 1},
        WithinRange{"ZoneFlowSlowButLaminarRoughly", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.0015; }, 2},
        WithinRange{"ZoneFlowFastButLaminar", 7, [](CQORDoc& d) { d.In<ForcedVentilationInput>().G = 0.04; }, 1},
        WithinRange{"ZoneWarmWithinItsCoefficients", 8, [](CQORDoc& d) { d.In<PerforatedCaseInput>().P = 190; }, 0}),
    [](const ::testing::TestParamInfo<WithinRange>& info) { return std::string(info.param.name); });

// Runs once per catalogue code, with each example unchanged and no continues.
class ValidityOfExamples : public test::RangePages, public ::testing::WithParamInterface<PracticeCode> {};

// Practice 4 applies its laminar formula far below its regime, where its α also stands beyond
// 30 % from Hausen's; every other example stays where its formulas hold (practice 5's point lies
// below the chart, where free air is enough).
TEST_P(ValidityOfExamples, OnlyThePipeLeavesARange)
{
    const PracticeCode code = GetParam();
    doc.PracticeType = code;
    FindPractice(code)->loadExample(doc);
    ComputeAndDraw();
    // Only the pipe-flow example is expected to leave ranges, at two steps. Every other code
    // expects zero.
    const std::size_t expected = code == kPipeFlowCode ? 2 : 0;
    // StepsMarked takes both the ranges left and the method checks for the current stage. A
    // disagreeing check would therefore raise the count just as a range left would.
    EXPECT_EQ(StepsMarked(view.Results.RangesLeft, view.Results.Checks, doc.Stage), expected);
    // The count line must be drawn exactly when the count is not zero. For the pipe flow it reads
    // the prefix, 2, then " (см. отметки).". Other examples must not draw that line with 0.
    EXPECT_EQ(Drawn(std::string(test::kRangeCountPrefix) + std::to_string(expected) + " (см. отметки)."), expected > 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ValidityOfExamples, ::testing::ValuesIn(test::CatalogueCodes()));

} // namespace
} // namespace qor

/*
 * Tests the choice of a cooling method from its example through the computation, the page layout,
 * the mark on the chart and the file block. A fixture loads the example into a document and gives
 * the chart picture a fixed size. Each test edits the input, calls ComputeAndDraw, then reads
 * results through r and drawn items through Find and Drawn. Pressure-factor lookups run against
 * scripted prompts that record every question asked, so a test can check that none was asked. File
 * tests store a filled block and read it back under each file version; under version two the
 * lengths come back multiplied by ten.
 */
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/cooling_choice/cooling_chart.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/cooling_choice/pressure_factor.h"
#include "support/report_fixture.h"

#include <cmath>
#include <limits>

namespace qor {
namespace {

// The picture size of 370 by 228 is what the layout test uses to check the legend's offset and the
// note under the chart.
class CoolingChoice : public test::ReportFixture {
protected:
    CoolingChoice()
    {
        doc.PracticeType = kCoolingChoiceCode;
        LoadCoolingChoiceExample(doc);
        pictures.Add("OBLAST_OXLAGD.bmp", 370, 228);
    }
    // Keeps only items of kind "fill", the rectangles of the point's cross, in the order they were
    // drawn.
    std::vector<DrawnItem> Fills() const
    {
        std::vector<DrawnItem> fills;
        for (const DrawnItem& item : surface.Items())
            if (item.kind == "fill")
                fills.push_back(item);
        return fills;
    }
    // Bound once. Tests that compute several times read it after each call and expect the latest
    // results.
    const CoolingChoiceResults& r = view.Results.Of<CoolingChoiceResults>();
};

TEST_F(CoolingChoice, WorkedExampleOfThePerforatedCase)
{
    ComputeAndDraw();
    // Worked through: K_fill = (2.16e-5 + 6e-6) / 0.033 = 8.3636e-4, q = P_sum·Kp / S_zone =
    // 1.7·1.12 / 0.2203764 = 8.63977, and lg q = log10 8.63977 = 0.936502.
    EXPECT_DOUBLE_EQ(r.V_case, 0.033);
    EXPECT_DOUBLE_EQ(r.V[kTransistors], 2.16e-5);
    EXPECT_EQ(r.V[kResistors], 0);
    EXPECT_DOUBLE_EQ(r.V[kMicrocircuits], 6e-6);
    EXPECT_NEAR(r.K_fill, 8.3636364e-4, 1e-11);
    EXPECT_NEAR(r.S_zone, 0.2203764, 1e-7);
    EXPECT_DOUBLE_EQ(r.P_sum, 1.7);
    // 1.12 is the factor the step table gives at 0.5 and at 0.53.
    EXPECT_EQ(r.PressureFactor, 1.12);
    EXPECT_NEAR(r.q, 8.63977, 1e-5);
    EXPECT_EQ(r.DeltaT_c, 50);
    EXPECT_NEAR(r.LgQ, 0.936502, 1e-6);
    // The example's pressure lies inside the table, so nothing is asked.
    EXPECT_TRUE(prompts.asked.empty());

    EXPECT_EQ(Find("ВЫБОР СПОСОБА ОХЛАЖДЕНИЯ НА РАННЕЙ СТАДИИ КОНСТРУИРОВАНИЯ (ПЕРФОРИРОВАННЫЙ КОРПУС)").colour,
              view.Colours.HeadingColour);
    // Answers are printed with six decimals, except q, which is printed "8.63977". 0.000022 is
    // 2.16e-5 rounded.
    for (const char* value : {"0.033000", "0.000022", "0.000006", "0.000836", "0.220376", "1.200000", "0.500000",
                              "8.63977", "50.000000", "0.936502"})
        EXPECT_EQ(Find(value).colour, view.Colours.AnswerColour) << value;
    EXPECT_TRUE(Drawn("выбранное значение Кp=1.12"));
    EXPECT_TRUE(Drawn("- транзисторы"));
    EXPECT_TRUE(Drawn("- микросхемы"));
    // The resistor group is disabled in the example, so its line is left out and its volume is
    // zero.
    EXPECT_FALSE(Drawn("- резисторы"));
    EXPECT_EQ(Find("Вт").colour, view.Colours.DimensionColour);
    EXPECT_TRUE(Drawn("9 - Свободное и принудительное испарительное"));
    EXPECT_TRUE(Drawn("выполненных на дискретных и микроминиатюрных элементах."));
}

TEST_F(CoolingChoice, StepsStandWhereTheLayoutPutsThem)
{
    ComputeAndDraw();
    const int heading = Find("ВЫБОР СПОСОБА ОХЛАЖДЕНИЯ НА РАННЕЙ СТАДИИ КОНСТРУИРОВАНИЯ (ПЕРФОРИРОВАННЫЙ КОРПУС)").y;
    // Steps are 16 pixels apart. The fake picture between two steps takes one such line.
    EXPECT_EQ(Find("1) Объем корпуса").y, heading + 32);
    EXPECT_EQ(Find("V_KORPUS.bmp").y, heading + 48); // fake pictures have no height
    EXPECT_EQ(Find("2) Суммарный объем элементов").y, heading + 64);
    const DrawnItem transistors = Find("- транзисторы");
    EXPECT_EQ(transistors.x, view.FormulaX);
    EXPECT_EQ(transistors.y, heading + 80);
    EXPECT_EQ(Find("- микросхемы").y, heading + 96); // right under the first group's picture
    const DrawnItem chart = Find("OBLAST_OXLAGD.bmp");
    const DrawnItem first = Find("1 - Свободное воздушное");
    // The legend starts just right of the chart, at its width of 370, level with its top.
    EXPECT_EQ(first.x, view.FormulaX + 370);
    EXPECT_EQ(first.y, chart.y);
    // The note under the chart starts the chart's height of 228 below the chart's top.
    EXPECT_EQ(Find("Верхние кривые применяют для выбора охлаждения больших элементов - ").y, chart.y + 228);
}

TEST_F(CoolingChoice, TheCalculatedPointIsMarkedOnTheChartAndItsRegionNamed)
{
    ComputeAndDraw();
    const DrawnItem chart = Find("OBLAST_OXLAGD.bmp");
    // The point is mapped from Δt 50 and lg q to pixels inside the picture, then rounded and
    // offset by the chart's position on the page.
    const ChartPixel at = CoolingChartPixel(50, r.LgQ);
    const int x = chart.x + static_cast<int>(std::lround(at.x));
    const int y = chart.y + static_cast<int>(std::lround(at.y));
    EXPECT_EQ(x, chart.x + 198);
    EXPECT_EQ(y, chart.y + 195); // lg q just below 1: under the frame's bottom edge at 192
    const std::vector<DrawnItem> fills = Fills();
    ASSERT_EQ(fills.size(), 2u);
    for (const DrawnItem& arm : fills)
        EXPECT_EQ(arm.colour, view.Colours.AnswerColour);
    // The cross is two thin rectangles centred on the point. The one across spans x−5 to x+6 and
    // y−1 to y+1, and the one down swaps the spans. Each fill's text holds its opposite corner.
    EXPECT_EQ(fills[0].x, x - 5); // across
    EXPECT_EQ(fills[0].y, y - 1);
    EXPECT_EQ(fills[0].text, std::to_string(x + 6) + " " + std::to_string(y + 1));
    EXPECT_EQ(fills[1].x, x - 1); // down
    EXPECT_EQ(fills[1].y, y - 5);
    EXPECT_EQ(fills[1].text, std::to_string(x + 1) + " " + std::to_string(y + 6));
    const DrawnItem named = Find("Точка расчета в области 1");
    EXPECT_EQ(named.colour, view.Colours.AnswerColour);
    EXPECT_EQ(named.x, Find("1 - Свободное воздушное").x);
    // The region line stands two 16-pixel lines below the legend's last entry.
    EXPECT_EQ(named.y, Find("9 - Свободное и принудительное испарительное").y + 32);
}

// Below the chart's floor and under free air's limit the page says free air is enough instead
// of marking the point outside the chart; above that limit (a small overheat) it cannot say so.
TEST_F(CoolingChoice, AFluxBelowTheChartUnderFreeAirIsSaidToNeedNoMore)
{
    const std::string suffices =
        "Тепловой поток мал (lg q ниже поля графика): достаточно свободного воздушного охлаждения.";
    const struct {
        double t_el;              // °C, over 25 °C of the medium
        double microcircuitPower; // mW, of one
        bool said;
        bool marked;
    } cases[] = {
        {75, 25, true, false},    // the example: lg q 0.94 at Δt 50
        {26, 25, false, true},    // Δt 1: free air's limit lies at lg q 0.51
        {75, 250, false, false},  // lg q 1.5 lies on the chart
        {75, 0.001, true, false}, // lg q 0.79
    };
    // Every case sets both edited fields, so no case inherits input from the one before it.
    for (const auto& c : cases) {
        doc.In<CoolingChoiceInput>().t_el = c.t_el;
        doc.In<CoolingChoiceInput>().Groups[kMicrocircuits].Power = c.microcircuitPower;
        ComputeAndDraw();
        EXPECT_EQ(Drawn(suffices), c.said) << c.t_el << " " << c.microcircuitPower;
        if (c.said) {
            const DrawnItem said = Find(suffices);
            EXPECT_EQ(said.colour, view.Colours.CommentColour);
            // The sentence stands one 16-pixel line under the last line of the text that explains
            // the chart.
            EXPECT_EQ(said.y, Find("выполненных на дискретных и микроминиатюрных элементах.").y + 16);
        }
        // Only the Δt 1 case expects this warning, where lg q lies below the chart yet above free
        // air's limit.
        EXPECT_EQ(Drawn("Внимание: шагов вне области применимости формул — 1 (см. отметки)."), c.marked)
            << c.t_el << " " << c.microcircuitPower;
    }
}

TEST_F(CoolingChoice, APointOffThePictureIsNotMarkedButStillNamed)
{
    doc.In<CoolingChoiceInput>().t_el = 325; // Δt 300 lies far right of the chart
    ComputeAndDraw();
    // The point lies off the picture, so no cross is drawn, but its region is still named.
    EXPECT_TRUE(Fills().empty());
    EXPECT_TRUE(Drawn("Точка расчета в области 1"));
}

TEST_F(CoolingChoice, NoRegionWithoutOverheatOrFlux)
{
    // With no overheat Δt is zero. CoolingRegion gives 0 there, and the page names no region 0.
    doc.In<CoolingChoiceInput>().t_el = doc.In<CoolingChoiceInput>().t_amb;
    ComputeAndDraw();
    EXPECT_FALSE(Drawn("Точка расчета в области 0"));
    doc.In<CoolingChoiceInput>().t_el = 75;
    for (ElementGroup& group : doc.In<CoolingChoiceInput>().Groups)
        group.Power = 0; // q = 0
    ComputeAndDraw();
    // log10 of zero power gives −∞. That sets no region, so neither the cross nor any region line
    // is drawn.
    EXPECT_EQ(r.LgQ, -INFINITY);
    EXPECT_TRUE(Fills().empty());
    EXPECT_TRUE(std::ranges::none_of(surface.Items(), [](const DrawnItem& item) {
        return item.text.starts_with("Точка расчета");
    }));
}

TEST_F(CoolingChoice, ADisabledGroupCountsForNothingEvenWhenFilled)
{
    // The group is filled but disabled, so it adds neither volume nor power. Setting only Enabled
    // to 1 brings both in.
    doc.In<CoolingChoiceInput>().Groups[kResistors] = {0, 100, 50, 1000};
    ComputeAndDraw();
    EXPECT_EQ(r.V[kResistors], 0);
    EXPECT_EQ(r.P[kResistors], 0);
    EXPECT_DOUBLE_EQ(r.P_sum, 1.7);
    EXPECT_FALSE(Drawn("- резисторы"));
    doc.In<CoolingChoiceInput>().Groups[kResistors].Enabled = 1;
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(r.P[kResistors], 20);
    EXPECT_DOUBLE_EQ(r.V[kResistors], 4e-4);
    EXPECT_TRUE(Drawn("- резисторы"));
}

TEST(CoolingChoiceCompute, TheLogarithmKeepsItsSign)
{
    CoolingChoiceInput in = CoolingChoiceExample();
    test::ScriptedPrompts prompts;
    const double q = ComputeCoolingChoiceResults(in, prompts).q;
    // q is proportional to the powers of the enabled groups (q = P_sum·Kp/S_zone), so scaling both
    // by 10/q makes q exactly 10. Resistors stay off.
    in.Groups[kTransistors].Power *= 10 / q; // q = 10 W/m²
    in.Groups[kMicrocircuits].Power *= 10 / q;
    EXPECT_NEAR(ComputeCoolingChoiceResults(in, prompts).LgQ, 1, 1e-12);
    // For q below 1 the logarithm must come out negative.
    in.Groups[kTransistors].Power /= 100; // q = 0.1 W/m²
    in.Groups[kMicrocircuits].Power /= 100;
    EXPECT_NEAR(ComputeCoolingChoiceResults(in, prompts).LgQ, -1, 1e-12);
}

struct PressureCase {
    double H;
    double Kp;
};

class PressureStep : public ::testing::TestWithParam<PressureCase> {};

// Each pressure inside the table gives its step's factor without a question.
TEST_P(PressureStep, TakesTheFirstStepThatHoldsThePressure)
{
    test::ScriptedPrompts prompts;
    EXPECT_EQ(LookupPressureFactor(GetParam().H, prompts), GetParam().Kp);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(PressureFactor, AnUnknownPressureHasAnUnknownFactorWithoutAQuestion)
{
    test::ScriptedPrompts prompts;
    // A NaN pressure gives a NaN factor and asks nothing.
    EXPECT_TRUE(std::isnan(LookupPressureFactor(std::numeric_limits<double>::quiet_NaN(), prompts)));
    EXPECT_TRUE(prompts.asked.empty());
}

// A pressure equal to a step's bound takes that step, as 0.03 and 0.53 show. Negative pressures
// take the first step.
INSTANTIATE_TEST_SUITE_P(Steps, PressureStep,
                         ::testing::Values(PressureCase{0, 1.47}, PressureCase{-0.2, 1.47}, PressureCase{0.03, 1.47},
                                           PressureCase{0.031, 1.44}, PressureCase{0.05, 1.44},
                                           PressureCase{0.08, 1.4}, PressureCase{0.11, 1.38},
                                           PressureCase{0.13, 1.35}, PressureCase{0.27, 1.26},
                                           PressureCase{0.4, 1.19}, PressureCase{0.5, 1.12},
                                           PressureCase{0.53, 1.12}, PressureCase{0.531, 1.08},
                                           PressureCase{0.63, 1.08}));

// 0.64 lies above the last step at 0.63, so the factor is asked for. The question shows the
// pressure and opens with 1.0.
TEST_F(CoolingChoice, AbovetheTableThePressureFactorIsAskedFor)
{
    doc.In<CoolingChoiceInput>().H = 0.64;
    // These are two replies for two computations: first a typed 1.05, then Answer() with no value.
    prompts.Script(kPressureFactorQuestion, {test::Given(1.05), Answer()});
    ComputeAndDraw();
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].name, kPressureFactorQuestion);
    EXPECT_EQ(prompts.asked[0].shown, std::vector<double>{0.64});
    EXPECT_EQ(prompts.asked[0].values[0].opening, 1.0);
    EXPECT_EQ(r.PressureFactor, 1.05);
    EXPECT_TRUE(Drawn("выбранное значение Кp=1.05"));

    ComputeAndDraw(); // Esc keeps the proposed factor
    EXPECT_EQ(r.PressureFactor, 1.0);
    EXPECT_TRUE(Drawn("выбранное значение Кp=1"));
}

// Each field gets its own value, so a swapped pair in the block shows up. The resistor group stays
// disabled. In the first brace, 1.5–3.5 are the lengths, 7 the board count, 80.5 and 20.5 the
// temperatures and 0.75 the pressure.
CQORDoc Filled()
{
    CQORDoc doc;
    CoolingChoiceInput& in = doc.In<CoolingChoiceInput>();
    in = {1.5, 2.5, 3.5, 7, {}, 80.5, 20.5, 0.75};
    in.Groups[kTransistors] = {1, 11, 12.5, 13.5};
    in.Groups[kResistors] = {0, 21, 22.5, 23.5};
    in.Groups[kMicrocircuits] = {1, 31, 32.5, 33.5};
    return doc;
}

TEST(CoolingChoiceFile, BlockHoldsItsValuesInTheFileOrder)
{
    // The expected order: the three lengths, one double per group, the counts, the Enabled flags,
    // the board count, the groups' other double, then the pressure and the two temperatures.
    ArchiveWriter expected;
    for (double value : {1.5, 2.5, 3.5, 13.5, 23.5, 33.5})
        expected.WriteDouble(value);
    for (int value : {11, 21, 31, 1, 0, 1, 7})
        expected.WriteInt(value);
    for (double value : {12.5, 22.5, 32.5, 0.75, 80.5, 20.5})
        expected.WriteDouble(value);
    ArchiveWriter out;
    StoreCoolingChoiceBlock(Filled(), out);
    EXPECT_EQ(out.Data(), expected.Data());
    // 12 doubles of 8 bytes and 7 ints of 4 bytes make 124 bytes, with nothing more.
    EXPECT_EQ(out.Data().size(), 12 * 8 + 7 * 4u);
}

struct OlderBlock {
    FileVersion version;
    double scale;
};

class CoolingChoiceFile : public ::testing::TestWithParam<OlderBlock> {};

// Every version must read the whole block to its end. Only version two multiplies the three
// lengths by ten.
TEST_P(CoolingChoiceFile, EveryVersionReadsTheSameBlockAndVersionTwoHasCentimetres)
{
    ArchiveWriter out;
    StoreCoolingChoiceBlock(Filled(), out);
    CQORDoc loaded;
    ArchiveReader in(out.Data());
    LoadCoolingChoiceBlock(loaded, in, GetParam().version);
    EXPECT_TRUE(in.AtEnd());
    const CoolingChoiceInput& got = loaded.In<CoolingChoiceInput>();
    const CoolingChoiceInput want = Filled().In<CoolingChoiceInput>();
    EXPECT_EQ(got.L1, want.L1 * GetParam().scale);
    EXPECT_EQ(got.L2, want.L2 * GetParam().scale);
    EXPECT_EQ(got.L3, want.L3 * GetParam().scale);
    EXPECT_EQ(got.BoardCount, 7);
    for (std::size_t i = 0; i < want.Groups.size(); ++i) {
        EXPECT_EQ(got.Groups[i].Enabled, want.Groups[i].Enabled) << i;
        EXPECT_EQ(got.Groups[i].Count, want.Groups[i].Count) << i;
        EXPECT_EQ(got.Groups[i].Power, want.Groups[i].Power) << i;
        EXPECT_EQ(got.Groups[i].Volume, want.Groups[i].Volume) << i;
    }
    // The pressure and temperatures are read unscaled in every version.
    EXPECT_EQ(got.H, 0.75);
    EXPECT_EQ(got.t_el, 80.5);
    EXPECT_EQ(got.t_amb, 20.5);
}

INSTANTIATE_TEST_SUITE_P(Versions, CoolingChoiceFile,
                         ::testing::Values(OlderBlock{FileVersion::V4, 1}, OlderBlock{FileVersion::V3, 1},
                                           OlderBlock{FileVersion::V2, 10}));

} // namespace
} // namespace qor

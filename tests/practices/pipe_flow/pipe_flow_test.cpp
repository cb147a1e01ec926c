/*
 * Tests the pipe-flow practice from input to drawn report. Each fixture loads the practice's
 * example into a document, and a test changes some inputs and calls ComputeAndDraw. It then checks
 * the results struct, the drawn texts and their colours, and the questions the scripted prompts
 * recorded. Parameterised suites cover the Reynolds bounds between regimes, heated and cooled
 * walls, steps marked as out of range, and a second-method check of α. File tests store a block
 * and read it back under several file versions, and corrupt the flow mode to show that a damaged
 * load leaves the target document as it was.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/document_results.h"
#include "document/practice_registry.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiation/radiation.h"
#include "reference/property_tables.h"
#include "report/number_format.h"
#include "support/report_fixture.h"

#include <cmath>

namespace qor {
namespace {

// Finds the row whose t equals the temperature exactly, by projection onto PropertyRow::t; the
// caller must ask for a temperature the table holds, since a miss would dereference the end
// iterator.
const PropertyRow& Row(std::span<const PropertyRow> table, double t)
{
    return *std::ranges::find(table, t, &PropertyRow::t);
}

class PipeFlow : public test::ReportFixture {
protected:
    // Every test starts from the example input with the pipe-flow practice selected, and overrides
    // only the fields it studies.
    PipeFlow()
    {
        doc.PracticeType = kPipeFlowCode;
        LoadPipeFlowExample(doc);
    }
    // The velocity that gives at least this Re, by the last bit, in the example's pipe with the 20 °C row of the medium.
    // The radius each bend question opened with.
    std::vector<double> BendAsked() const
    {
        // Keeps, in asked order, the opening of each bend question's second value, the radius
        // field; the worked example expects {0}, one question opened at radius 0.
        std::vector<double> radii;
        for (const Question& question : prompts.Asked(kBendQuestion))
            radii.push_back(question.values.at(1).opening);
        return radii;
    }
    // Keeps only Reading questions, in the order asked, so tests can index the first or last one.
    std::vector<Question> Read() const
    {
        std::vector<Question> read;
        for (const Question& question : prompts.asked)
            if (question.kind == QuestionKind::Reading)
                read.push_back(question);
        return read;
    }

    // Any medium text other than the water text takes the air table, as the practice itself does;
    // only the 20 °C row is used, the example's determining temperature.
    void SetReynolds(double reynolds)
    {
        const PropertyRow& row = Row(doc.In<PipeFlowInput>().Medium == kMediumWaterText ? WaterPropertyTable()
                                                                              : AirPropertyTable(), 20);
        // The input diameter is in millimetres, so the example's 4 mm pipe gives d = 0.004 m.
        const double d = doc.In<PipeFlowInput>().d / 1000;
        // w = Re·ν/d can land one ulp low, e.g. a recomputed Re of 2199.9999999 for 2200, which
        // would put a bound case into the regime below; the loop re-evaluates w·d/ν and steps w up
        // one representable value until it is not below the target.
        double w = reynolds * row.nu / d;
        while (w * d / row.nu < reynolds) // a bound must not be missed by a rounding
            w = std::nextafter(w, INFINITY);
        doc.In<PipeFlowInput>().w_in = w;
    }
    // Bound once when the fixture is built; tests read it only after ComputeAndDraw.
    const PipeFlowResults& r = view.Results.Of<PipeFlowResults>();
};

// Re ≈ 2124.8 lies below the 2200 bound, so the flow is laminar. At l/d 100 the laminar length
// factor is asked as a reading question opened at 1, and with no bend both εl and εR stay 1.
TEST_F(PipeFlow, WorkedExampleOfLaminarAir)
{
    ComputeAndDraw();
    EXPECT_EQ(r.DeterminingTemperature, 20);
    EXPECT_EQ(r.MeanRow.t, 20);
    EXPECT_NEAR(r.Re, 2124.83, 0.005);
    EXPECT_EQ(r.FlowRegime, kLaminar);
    EXPECT_NEAR(r.Gr, 94.48, 0.005);
    ASSERT_EQ(BendAsked(), std::vector<double>{0});
    // ASSERT, not EXPECT, so the indexing below never touches an empty vector.
    ASSERT_EQ(Read().size(), 1u);
    EXPECT_EQ(Read()[0].name, kLaminarFactorQuestion);
    EXPECT_EQ(Read()[0].shown, (std::vector<double>{100, kMediumAir})); // l/d and the air the dialog names
    EXPECT_EQ(Read()[0].values[0].opening, 1);
    EXPECT_EQ(r.EpsL, 1);
    EXPECT_EQ(r.EpsR, 1);
    EXPECT_NEAR(r.Nu, 2.040206, 5e-7);
    EXPECT_NEAR(r.Alpha, 13.210333, 5e-7);

    EXPECT_EQ(Find("ТЕПЛООТДАЧА ПРИ ДВИЖЕНИИ ЖИДКОСТИ В ТРУБАХ").colour, view.Colours.HeadingColour);
    EXPECT_TRUE(Drawn("1,2) Если известна скорость, то 1 и 2 формулы пропускаются"));
    EXPECT_FALSE(Drawn("RASX_GID.bmp"));
    EXPECT_TRUE(Drawn("СРЕДА - ВОЗДУХ"));
    // Input values from the row are drawn in black and computed answers in the answer colour; the
    // same number can only be told apart by this colour.
    for (const char* value : {"20", "1.205000", "1000", "0.025900", "1.506000E-05", "0.703000"})
        EXPECT_EQ(Find(value).colour, kBlack) << value;
    for (const char* value : {"20.000000", "0.003413", "2124.833997", "2.040206", "94.478158", "13.210333"})
        EXPECT_EQ(Find(value).colour, view.Colours.AnswerColour) << value;
    EXPECT_TRUE(Drawn("Выбран ламинарный режим"));
    EXPECT_TRUE(Drawn("NUF_VOZDUX.bmp"));
    EXPECT_TRUE(Drawn("Отношение l/d ⇒ 100")); // a ratio, no unit
    EXPECT_TRUE(Drawn("Выбранное значение εl ⇒ 1"));
    EXPECT_TRUE(Drawn("ER_FIX.bmp"));
    EXPECT_TRUE(Drawn("KOIF_TEP_LAMPER.bmp"));
    EXPECT_TRUE(Drawn("194"));
    EXPECT_TRUE(Drawn("302"));
}

TEST_F(PipeFlow, AFlowInLitresPerHourBecomesCubicMetresPerSecond)
{
    doc.In<PipeFlowInput>().FlowMode = kFlowGiven;
    doc.In<PipeFlowInput>().G = 3600;
    doc.In<PipeFlowInput>().d = 100;
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(r.G_s, 0.001);
    EXPECT_NEAR(r.w, 0.127324, 5e-7);
    EXPECT_TRUE(Drawn("0.001000"));
    EXPECT_TRUE(Drawn("0.127324"));
    // This image is drawn when the flow is given, the opposite of the worked example, where the
    // velocity is given.
    EXPECT_TRUE(Drawn("RASX_GID.bmp"));
    EXPECT_EQ(Find("м/сек").colour, view.Colours.DimensionColour);
    EXPECT_FALSE(Drawn("1,2) Если известна скорость, то 1 и 2 формулы пропускаются"));
}

// One bound case: the medium text, the target Reynolds number, the regime expected for it, the εl
// expected at the test's length, and texts that must appear in the drawing.
struct RegimeCase {
    const char* medium;
    double reynolds;
    int regime;
    double lengthFactor; // l/d = 10
    std::vector<const char*> drawn;
};

class PipeFlowRegime : public PipeFlow, public ::testing::WithParamInterface<RegimeCase> {};

TEST_P(PipeFlowRegime, TakesTheFactorsAndStepsOfItsRegime)
{
    doc.In<PipeFlowInput>().Medium = GetParam().medium;
    // With the example's 4 mm pipe, 40 mm gives l/d 10, a length that still has a row in the
    // factor tables.
    doc.In<PipeFlowInput>().L = 40;
    SetReynolds(GetParam().reynolds);
    ComputeAndDraw();
    EXPECT_EQ(r.FlowRegime, GetParam().regime);
    // SetReynolds only rounds w upward by a few ulps, so Re matches its target to 1e-6.
    EXPECT_NEAR(r.Re, GetParam().reynolds, 1e-6);
    if (GetParam().regime != kTransitional) { // the transitional formula has no length factor
        EXPECT_EQ(r.EpsL, GetParam().lengthFactor);
    }
    for (const char* text : GetParam().drawn)
        EXPECT_TRUE(Drawn(text)) << text;
    // At l/d 10 every factor comes from a table, so no reading question is asked in any regime.
    EXPECT_TRUE(Read().empty());
}

// The cases straddle each bound: 2199 is laminar and 2200 transitional, 9999 transitional and
// 10000 turbulent. Inside turbulent flow εl at l/d 10 falls from 1.17 to 1.13, 1.1 and 1.04 as Re
// crosses 20000, 50000 and 100000.
INSTANTIATE_TEST_SUITE_P(
    Regimes, PipeFlowRegime,
    ::testing::Values(
        RegimeCase{"Вода", 1000, kLaminar, 1.28, {"СРЕДА - ВОДА", "NUF_VODA.bmp", "6) Критерий Нуссельта (вода)"}},
        RegimeCase{"Воздух", 2199, kLaminar, 1.28, {"NUF_VOZDUX.bmp", "Выбранное значение εl ⇒ 1.28"}},
        RegimeCase{"Воздух", 2200, kTransitional, 0, {"Выбран переходной режим", "NUF_PER.bmp", "M_PER.bmp", "224"}},
        RegimeCase{"Вода", 9999, kTransitional, 0, {"СРЕДА - ВОДА", "KOIF_TEP_LAMPER.bmp"}},
        RegimeCase{"Воздух", 10000, kTurbulent, 1.17,
                   {"Выбран турбулентный режим", "TEPOT_TUR.bmp", "Z_TUR.bmp", "349", "ET_VOZDUX.bmp",
                    "8) Поправка на неизотермичность потока (для газа)", "Выбранное значение εl ⇒ 1.17"}},
        RegimeCase{"Воздух", 19999, kTurbulent, 1.17, {}},
        RegimeCase{"Воздух", 20000, kTurbulent, 1.13, {}},
        RegimeCase{"Воздух", 50000, kTurbulent, 1.1, {}},
        RegimeCase{"Вода", 100000, kTurbulent, 1.04, {"ET_VODA.bmp", "8) Поправка на неизотермичность потока (для воды)"}},
        RegimeCase{"Вода", 999999, kTurbulent, 1.04, {"ER_FIX.bmp"}}));

TEST(PipeFlowColumn, EachReynoldsRangeHoldsItsLowerBound)
{
    // Each lower bound is inclusive, and every turbulent Re up to 999999 has a column. No case
    // here gives column 3. Re 1e6 and NaN both give −1, for which no column exists.
    const std::pair<double, int> cases[] = {{10000, 0}, {19999.9, 0}, {20000, 1}, {49999, 1}, {50000, 2},
                                            {99999, 2}, {100000, 4}, {999999, 4}, {1e6, -1}, {NAN, -1}};
    for (const auto& [reynolds, column] : cases)
        EXPECT_EQ(TurbulentColumn(reynolds), column) << reynolds;
}

// Laminar water takes its wall Prandtl number from a second row, not from the mean row.
TEST_F(PipeFlow, LaminarWaterTakesPrandtlAtTheWallFromTheWallRow)
{
    doc.In<PipeFlowInput>().Medium = kMediumWaterText;
    doc.In<PipeFlowInput>().L = 40;
    SetReynolds(1000);
    ComputeAndDraw();
    const PropertyRow& mean = Row(WaterPropertyTable(), 20);
    const PropertyRow& wall = Row(WaterPropertyTable(), 30); // the first row at or above 25 °C
    EXPECT_EQ(r.MeanRow.t, 20);
    EXPECT_EQ(r.SecondRow.t, 30);
    const double d = 0.004;
    // Gr = β·g·d³/ν²·Δt from the 20 °C row, with g = 9.81 m/s², d = 0.004 m, and 10 the example's
    // temperature difference.
    const double gr = mean.beta * 9.81 * (d * d * d / (mean.nu * mean.nu)) * 10;
    EXPECT_DOUBLE_EQ(r.Gr, gr);
    // The last factor (Pr/Pr_с)^0.25 takes its Pr_с from the 30 °C wall row.
    EXPECT_DOUBLE_EQ(r.Nu, 0.15 * std::pow(r.Re, 0.3) * std::pow(gr, 0.1) * 1.28 * std::pow(mean.Pr, 0.43) *
                               std::pow(mean.Pr / wall.Pr, 0.25));
    // α = λ/d·Nu, with λ from the mean row.
    EXPECT_DOUBLE_EQ(r.Alpha, mean.lambda / d * r.Nu);
    // These are the 20 °C water row's values as drawn, in fixed or exponent form.
    for (const char* value : {"20", "998.200000", "4210", "0.600000", "1.000000E-06", "2.070000E-04", "7.060000"})
        EXPECT_TRUE(Drawn(value)) << value;
}

// One heating or cooling case: the test name, the medium, a Reynolds number picking the regime,
// the fluid and wall temperatures, and the drawn line that names the wall row.
struct WallPrandtlCase {
    const char* name;
    const char* medium;
    double reynolds;
    double t, t_w;
    double wallRow;   // the first row at or above t_w
    double direction; // the sign of ln(Pr/Pr_с): a liquid heated transfers more, cooled less
    const char* line; // the page names the row Pr_с comes from
};

class PipeFlowWallPrandtl : public PipeFlow, public ::testing::WithParamInterface<WallPrandtlCase> {};

// Pr_с is the wall's in both formulas that hold it, so that heating and cooling keep their sides.
TEST_P(PipeFlowWallPrandtl, PrandtlAtTheWallComesFromTheRowOfTheWallTemperature)
{
    // Only t and t_w differ between the cases; the length stays at l/d 10.
    const WallPrandtlCase& c = GetParam();
    doc.In<PipeFlowInput>().Medium = c.medium;
    doc.In<PipeFlowInput>().L = 40;
    doc.In<PipeFlowInput>().t = c.t;
    doc.In<PipeFlowInput>().t_w = c.t_w;
    SetReynolds(c.reynolds);
    ComputeAndDraw();
    EXPECT_EQ(r.SecondRow.t, c.wallRow);
    // For a liquid heated by the wall, Pr at the wall is below the mean Pr, so the correction
    // exceeds 1. For water at a 60 °C wall, Pr_с = 3.0 gives a ratio above 1 and a direction of
    // +1.
    const double correction = std::pow(r.MeanRow.Pr / r.SecondRow.Pr, 0.25);
    // Reduces the correction to its sign: +1 above one, −1 below, 0 at exactly one.
    EXPECT_EQ(correction > 1 ? 1 : correction < 1 ? -1 : 0, c.direction);
    // Only the transitional cases draw M, the product Pr^0.43·(Pr/Pr_с)^0.25, and ask no bend
    // question.
    if (r.FlowRegime == kTransitional) {
        EXPECT_DOUBLE_EQ(r.M, std::pow(r.MeanRow.Pr, 0.43) * correction);
        EXPECT_TRUE(BendAsked().empty()); // no bend in transitional flow
    }
    EXPECT_EQ(Find(c.line).colour, view.Colours.CommentColour) << c.line;
}

// Re 4500 lies between 2200 and 10000, so it is transitional, and 1000 is laminar. Each wall row
// here equals t_w because 20, 30 and 60 °C are rows of the tables.
INSTANTIATE_TEST_SUITE_P(
    HeatingAndCooling, PipeFlowWallPrandtl,
    ::testing::Values(
        WallPrandtlCase{"TransitionalWaterHeated", "Вода", 4500, 20, 60, 60, 1, "Prс при tс (строка 60 °C) = 3.000000"},
        WallPrandtlCase{"TransitionalWaterCooled", "Вода", 4500, 60, 20, 20, -1, "Prс при tс (строка 20 °C) = 7.060000"},
        WallPrandtlCase{"LaminarWaterCooled", "Вода", 1000, 60, 20, 20, -1, "Prс при tс (строка 20 °C) = 7.060000"},
        WallPrandtlCase{"TransitionalAirHeated", "Воздух", 4500, 10, 30, 30, 1, "Prс при tс (строка 30 °C) = 0.701000"}),
    [](const ::testing::TestParamInfo<WallPrandtlCase>& info) { return std::string(info.param.name); });

// Re 30000 is turbulent air, in the second turbulent column.
TEST_F(PipeFlow, TurbulentGasCorrectsByAbsoluteTemperatures)
{
    doc.In<PipeFlowInput>().t = 20;
    doc.In<PipeFlowInput>().t_w = 0; // a wall at 0 °C divided by zero in °C
    SetReynolds(30000);
    ComputeAndDraw();
    // The correction uses kelvin, (T/T_с)^0.55 = (293/273)^0.55 for 20 °C fluid and a 0 °C wall.
    EXPECT_DOUBLE_EQ(r.EpsT, std::pow(293.0 / 273.0, 0.55));
    const double d = 0.004;
    EXPECT_DOUBLE_EQ(r.Z, 0.023 * r.MeanRow.lambda * std::pow(r.MeanRow.Pr, 0.4) / std::pow(r.MeanRow.nu, 0.8));
    // α = Z·w^0.8/d^0.2 times the three corrections, where Z gathers the row's λ, Pr and ν.
    EXPECT_DOUBLE_EQ(r.AlphaTurbulent, r.Z * std::pow(r.w, 0.8) / std::pow(d, 0.2) * r.EpsT * r.EpsL * r.EpsR);
    EXPECT_TRUE(Drawn(FormatNumber("%f", r.AlphaTurbulent)));
}

// After the swap the difference changes sign, yet Gr and Nu match the worked example, so the sign
// plays no part in either.
TEST_F(PipeFlow, AFluidWarmerThanTheWallHasAGrashofNumberAndANusseltNumber)
{
    std::swap(doc.In<PipeFlowInput>().t, doc.In<PipeFlowInput>().t_w);
    ComputeAndDraw();
    EXPECT_NEAR(r.Gr, 94.48, 0.005);
    EXPECT_NEAR(r.Nu, 2.040206, 5e-7);
}

// A text that is not the water text takes every air step and gives the example's Nu.
TEST_F(PipeFlow, AnyOtherMediumTextIsAir)
{
    doc.In<PipeFlowInput>().Medium = "Масло";
    ComputeAndDraw();
    EXPECT_NEAR(r.Nu, 2.040206, 5e-7);
    EXPECT_TRUE(Drawn("СРЕДА - ВОЗДУХ"));
    EXPECT_TRUE(Drawn("NUF_VOZDUX.bmp"));
}

// The scripted answer {1, 50} marks the pipe bent with R = 50 mm, so εR = 1 + 1.8·0.004/0.05 =
// 1.144.
TEST_F(PipeFlow, ABentPipeKeepsItsAnswerAndIsNotAskedAgain)
{
    prompts.Script(kBendQuestion, {test::Given({1, 50})});
    ComputeAndDraw();
    EXPECT_EQ(doc.In<PipeFlowInput>().BentPipe, 1);
    EXPECT_EQ(doc.In<PipeFlowInput>().R, 50);
    EXPECT_DOUBLE_EQ(r.EpsR, 1 + 1.8 * 0.004 / 0.05);
    EXPECT_TRUE(Drawn("ER_TUR.bmp"));
    EXPECT_TRUE(Drawn("1.144000"));
    EXPECT_FALSE(Drawn("ER_FIX.bmp"));
    // The second computation finds the stored answer and asks nothing, so the count stays at one.
    ComputeAndDraw();
    EXPECT_EQ(BendAsked().size(), 1u);
}

// Radii 0 and −5 are rejected, each with a message, and the question is asked again; the third
// answer, 40, gives εR = 1 + 1.8·0.004/0.04 = 1.18.
TEST_F(PipeFlow, ABentPipeWithoutARadiusIsAskedAgain)
{
    prompts.Script(kBendQuestion, {test::Given({1, 0}), test::Given({1, -5}), test::Given({1, 40})});
    ComputeAndDraw();
    // Each repeated question opens at radius 0 again rather than at the rejected value.
    EXPECT_EQ(BendAsked(), (std::vector<double>{0, 0, 0}));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.shown[0].text, "Для изогнутой трубы укажите радиус закругления больше нуля.");
    EXPECT_EQ(doc.In<PipeFlowInput>().R, 40);
    EXPECT_DOUBLE_EQ(r.EpsR, 1 + 1.8 * 0.004 / 0.04);
}

TEST_F(PipeFlow, EscapeFromTheBendQuestionLeavesAStraightPipe)
{
    // An answer with no values stands for Esc.
    prompts.Script(kBendQuestion, {Answer()});
    ComputeAndDraw();
    EXPECT_EQ(doc.In<PipeFlowInput>().BentPipe, 0);
    EXPECT_EQ(r.EpsR, 1);
    EXPECT_TRUE(Drawn("ER_FIX.bmp"));
}

// Re 2.5·10⁶ is beyond every turbulent column, so εl is asked as a reading question, and the
// answer 1.3 is used.
TEST_F(PipeFlow, BeyondTheTurbulentTableTheLengthFactorIsAskedFor)
{
    doc.In<PipeFlowInput>().L = 40;
    SetReynolds(2.5e6);
    prompts.Script(kTurbulentFactorQuestion, {test::Given(1.3), Answer()});
    ComputeAndDraw();
    ASSERT_EQ(Read().size(), 1u);
    EXPECT_EQ(Read()[0].name, kTurbulentFactorQuestion);
    // The question shows Re truncated to an integer and l/d, here 10.
    EXPECT_EQ(Read()[0].shown, (std::vector<double>{std::trunc(r.Re), 10}));
    EXPECT_EQ(r.EpsL, 1.3);
    doc.In<PipeFlowInput>().L = 400; // l/d 100: no row
    SetReynolds(30000);
    ComputeAndDraw(); // Esc: the proposed factor, not the table's −1
    EXPECT_EQ(Read().back().shown, (std::vector<double>{30000, 100}));
    EXPECT_EQ(r.EpsL, 1);
}

// One flow speed with the steps whose ranges it leaves, each given as "step quantity".
struct MarkCase {
    const char* name;
    const char* medium;
    double w;                        // m/s, in the example's 4 mm pipe, 400 mm long (l/d 100)
    std::vector<std::string> marked; // "step quantity" of every range left
};

class PipeFlowMarks : public PipeFlow, public ::testing::WithParamInterface<MarkCase> {};

// Beyond l/d 50 the flow is developed and its length factor 1: no table is left. Air faster
// than Mach 0.3 (at the fluid's 15 °C, a = 340 m/s) is compressible.
TEST_P(PipeFlowMarks, MarksTheStepsWhoseLawsTheFlowLeaves)
{
    // Only the medium and the speed change; the pipe stays the example's, at l/d 100.
    doc.In<PipeFlowInput>().Medium = GetParam().medium;
    doc.In<PipeFlowInput>().w_in = GetParam().w;
    ComputeAndDraw();
    std::vector<std::string> marked;
    for (const RangeLeft& left : view.Results.RangesLeft)
        marked.push_back(std::to_string(left.range.step) + " " + left.range.quantity);
    EXPECT_EQ(marked, GetParam().marked);
}

// Air at 100 m/s is Ma 100/340 ≈ 0.29 and stays unmarked, while 110 m/s is Ma ≈ 0.32 and marks
// step 2. Water at the same speed has no Ma mark. Laminar air at l/d 100 marks the Gr·Pr and Nu
// ranges of step 6.
INSTANTIATE_TEST_SUITE_P(
    Flows, PipeFlowMarks,
    ::testing::Values(MarkCase{"LaminarAirOfTheExample", "Воздух", 8, {"6 Gr·Pr", "6 Nu"}},
                      MarkCase{"TurbulentAir", "Воздух", 60, {}},
                      MarkCase{"AirJustBelowMachPointThree", "Воздух", 100, {}},
                      MarkCase{"AirAboveMachPointThree", "Воздух", 110, {"2 Ma"}},
                      MarkCase{"WaterAsFast", "Вода", 110, {}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// One second-method case: the medium, the speed, an optional bend radius, the caption of the step
// that gives α, the hand-worked check value, the line drawn for it, and whether that line is
// marked as disagreeing.
struct CheckCase {
    const char* name;
    const char* medium;
    double w;        // m/s, in the example's 4 mm pipe, 400 mm long, at the 20 °C row
    double radius;   // mm of a bent pipe; 0 leaves it straight
    const char* caption; // the step that gives α
    double check;    // W/(m²·K), worked by hand from the row: Nu·λ/d·ε_R
    const char* line;
    bool marked;
};

class PipeFlowCheck : public PipeFlow, public ::testing::WithParamInterface<CheckCase> {
protected:
    // Looks the key up among the results registered for pipe flow and evaluates it on the document
    // and results. NaN for an unknown key makes every comparison with it fail.
    double Reported(const std::string& key) const
    {
        for (const DocumentResult& result : DocumentResultsOf(kPipeFlowCode))
            if (result.info.key == key)
                return result.value(doc, view.Results);
        return NAN;
    }
};

// Gnielinski f = (0.790·ln Re − 1.64)⁻², Nu = (f/8)(Re − 1000)Pr / [1 + 12.7√(f/8)(Pr^2/3 − 1)];
// Hausen Nu = 3.66 + 0.0668·Gz / (1 + 0.04·Gz^2/3), Gz = Re·Pr·d/l with d/l = 0.01.
TEST_P(PipeFlowCheck, TheKeyResultIsCheckedByASecondMethodUnderItsStep)
{
    const CheckCase& c = GetParam();
    doc.In<PipeFlowInput>().Medium = c.medium;
    doc.In<PipeFlowInput>().w_in = c.w;
    if (c.radius > 0)
        prompts.Script(kBendQuestion, {test::Given({1, c.radius})});
    ComputeAndDraw();
    // A relative tolerance of 10⁻⁶ of the hand-worked value.
    EXPECT_NEAR(Reported("alpha_check"), c.check, c.check * 1e-6);
    ASSERT_EQ(view.Results.Checks.size(), 1u);
    const MethodCheck& check = view.Results.Checks[0];
    EXPECT_EQ(check.result, Reported("alpha"));
    EXPECT_EQ(check.check, Reported("alpha_check"));
    EXPECT_EQ(Disagrees(check), c.marked);
    // Counting marked steps with and without the checks isolates the check's own mark, so a
    // disagreement adds exactly one marked step.
    EXPECT_EQ(StepsMarked(view.Results.RangesLeft, view.Results.Checks, 0) -
                  StepsMarked(view.Results.RangesLeft, {}, 0), c.marked ? 1u : 0u);
    const DrawnItem line = Find(c.line);
    EXPECT_EQ(line.colour, c.marked ? view.Colours.WarningColour : view.Colours.CommentColour);
    // A larger y is lower on the page, so the check line is drawn beneath its step's caption.
    EXPECT_GT(line.y, Find(c.caption).y);
}

// Hausen checks laminar flow and transitional flow below Re 2300, and Gnielinski checks the rest.
// The cases marked here differ by 34–54 % and the unmarked ones by at most 9 %. The bent case's
// check is the straight one times εR = 1.144.
INSTANTIATE_TEST_SUITE_P(
    Regimes, PipeFlowCheck,
    ::testing::Values(
        CheckCase{"LaminarAirOfTheExample", "Воздух", 8, 0, "10) Коэффициент теплоотдачи", 28.897988,
                  "Проверка другим методом (Хаузена): α = 28.9 Вт/(м²·К), отличие -54 %", true},
        CheckCase{"BentLaminarAir", "Воздух", 8, 50, "10) Коэффициент теплоотдачи", 28.897988 * 1.144,
                  "Проверка другим методом (Хаузена): α = 33.1 Вт/(м²·К), отличие -54 %", true},
        CheckCase{"LaminarWater", "Вода", 0.5, 0, "10) Коэффициент теплоотдачи", 1227.6919,
                  "Проверка другим методом (Хаузена): α = 1228 Вт/(м²·К), отличие -9 %", false},
        CheckCase{"TransitionalAirBelowRe2300", "Воздух", 8.5, 0, "9) Коэффициент теплоотдачи", 29.178829,
                  "Проверка другим методом (Хаузена): α = 29.2 Вт/(м²·К), отличие -37 %", true},
        CheckCase{"TransitionalAir", "Воздух", 15, 0, "9) Коэффициент теплоотдачи", 87.141251,
                  "Проверка другим методом (Гнилински): α = 87.1 Вт/(м²·К), отличие -34 %", true},
        CheckCase{"TransitionalWater", "Вода", 1.125, 0, "9) Коэффициент теплоотдачи", 5432.2170,
                  "Проверка другим методом (Гнилински): α = 5432 Вт/(м²·К), отличие +6 %", false},
        CheckCase{"TurbulentAir", "Воздух", 60, 0, "6) Коэффициент теплоотдачи", 279.49416,
                  "Проверка другим методом (Гнилински): α = 279 Вт/(м²·К), отличие +5 %", false},
        CheckCase{"TurbulentWater", "Вода", 5, 0, "6) Коэффициент теплоотдачи", 22325.612,
                  "Проверка другим методом (Гнилински): α = 22326 Вт/(м²·К), отличие -7 %", false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A new document gives the flow, not the velocity, for water, with a straight pipe and no radius.
TEST(PipeFlowDocument, ANewDocumentGivesTheFlowOfWater)
{
    const CQORDoc doc;
    EXPECT_EQ(doc.In<PipeFlowInput>().FlowMode, kFlowGiven);
    EXPECT_EQ(doc.In<PipeFlowInput>().Medium, "Вода");
    EXPECT_EQ(doc.In<PipeFlowInput>().R, 0);
    EXPECT_EQ(doc.In<PipeFlowInput>().BentPipe, 0);
}

// Gives G and w_in different values, 12.5 and 1.5, so a reload shows which one the block stored. R
// is 7.5 and BentPipe stays 0.
PipeFlowInput Filled(int mode)
{
    return {mode, 12.5, 1.5, 20.5, 300.5, 40.5, 60.5, "Вода", 7.5, 0};
}

struct BlockCase {
    int mode;
    double stored; // G or w_in
};

class PipeFlowFile : public ::testing::TestWithParam<BlockCase> {};

// The expected block is the mode, the one quantity that mode uses, four more doubles, the medium
// text and R; BentPipe is not written.
TEST_P(PipeFlowFile, BlockHoldsTheQuantityOfItsModeOnly)
{
    ArchiveWriter expected;
    expected.WriteInt(GetParam().mode);
    for (double value : {GetParam().stored, 20.5, 300.5, 40.5, 60.5})
        expected.WriteDouble(value);
    expected.WriteText("Вода");
    expected.WriteDouble(7.5);
    CQORDoc doc;
    doc.In<PipeFlowInput>() = Filled(GetParam().mode);
    ArchiveWriter out;
    StorePipeFlowBlock(doc, out);
    EXPECT_EQ(out.Data(), expected.Data());

    // Versions 2 to 4 read the same bytes the same way and consume all of them.
    for (FileVersion version : {FileVersion::V2, FileVersion::V3, FileVersion::V4}) {
        CQORDoc loaded;
        ArchiveReader in(out.Data());
        LoadPipeFlowBlock(loaded, in, version);
        EXPECT_TRUE(in.AtEnd());
        const PipeFlowInput& got = loaded.In<PipeFlowInput>();
        EXPECT_EQ(got.FlowMode, GetParam().mode);
        EXPECT_EQ(GetParam().mode == kFlowGiven ? got.G : got.w_in, GetParam().stored);
        EXPECT_EQ(got.L, 300.5);
        EXPECT_EQ(got.t_w, 60.5);
        EXPECT_EQ(got.Medium, "Вода");
        EXPECT_EQ(got.R, 7.5);
        EXPECT_EQ(got.BentPipe, 1); // a radius in the file is a bent pipe's
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PipeFlowFile,
                         ::testing::Values(BlockCase{kFlowGiven, 12.5}, BlockCase{kVelocityGiven, 1.5}));

TEST(PipeFlowFileDamage, AnUnknownFlowModeIsADamagedFileThatChangesNothing)
{
    // A stored calculation whose pipe block is the last part of its bytes.
    CQORDoc saved;
    saved.PracticeType = kPipeFlowCode;
    saved.In<PipeFlowInput>() = Filled(kFlowGiven);
    Bytes bytes = StoreCalculation(saved);
    const Bytes block = [&] {
        ArchiveWriter out;
        StorePipeFlowBlock(saved, out);
        return out.Data();
    }();
    // The block's first byte lies block.size() bytes before the end; writing 2 there makes a flow
    // mode neither the flow nor the velocity mode.
    bytes[bytes.size() - block.size()] = 2; // the flow mode, first in the block

    // The target differs from the saved file in practice and flow mode, so any partial load would
    // show.
    CQORDoc doc;
    doc.PracticeType = kRadiationCode;
    doc.In<PipeFlowInput>() = Filled(kVelocityGiven);
    const Bytes before = StoreCalculation(doc);
    test::ScriptedPrompts prompts;
    // The load reports damage and shows one message naming the file.
    EXPECT_EQ(LoadCalculation(doc, bytes, prompts, "pipe.qor"), LoadOutcome::Damaged);
    EXPECT_EQ(CodeNumber(doc.PracticeType), 1);
    EXPECT_EQ(doc.In<PipeFlowInput>().w_in, 1.5);
    // The whole document stores to the same bytes as before the load, so nothing in it changed.
    EXPECT_EQ(StoreCalculation(doc), before);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_NE(prompts.shown[0].text.find("«pipe.qor» поврежден"), std::string::npos);
}

} // namespace
} // namespace qor

#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "report/continue_command.h"
#include "report/repaint.h"
#include "support/air_row.h"
#include "support/block_bytes.h"
#include "support/report_fixture.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

constexpr PracticeCode kCode = kSealedCaseApproxCode;

class SealedCaseApprox : public test::ReportFixture {
protected:
    SealedCaseApprox()
    {
        doc.PracticeType = kCode;
        LoadSealedCaseApproxExample(doc);
        for (int bitmap : {247, 267, 250, 256, 283, 189, 291, 175, 202, 298, 161, 162, 167, 166, 180, 179, 172,
                           171, 262, 290, 191, 192, 300})
            pictures.Add(std::to_string(bitmap), 150, 24);
    }
    void Continue()
    {
        ContinueCalculation(view, prompts);
        DrawPage();
    }
    bool AnyNonFiniteText() const
    {
        return std::ranges::any_of(surface.Items(), [](const DrawnItem& item) {
            return item.text.find("nan") != std::string::npos || item.text.find("inf") != std::string::npos;
        });
    }
    const SealedCaseApproxResults& r = view.Results.Of<SealedCaseApproxResults>();
};

TEST_F(SealedCaseApprox, ZeroApproximationOfTheExample)
{
    ComputeAndDraw();
    EXPECT_NEAR(r.Surfaces.side, 0.216, 1e-12);
    EXPECT_NEAR(r.Surfaces.top, 0.0288, 1e-12);
    EXPECT_NEAR(r.Surfaces.bottom, 0.0288, 1e-12);
    EXPECT_NEAR(r.Surfaces.total, 0.2736, 1e-12);
    EXPECT_NEAR(r.tk0, 40.432099, 1e-6);
    EXPECT_EQ(r.tk, r.tk0);
    EXPECT_EQ(r.Heat.AirRow.t, 26); // the first row at or above t_c = 25
    EXPECT_NEAR(r.Heat.LawThreshold, 21.952, 1e-9);
    EXPECT_TRUE(r.Heat.QuarterLaw);
    EXPECT_NEAR(r.Heat.A2, 1.637842, 1e-6); // 0.63·(g·β·Pr)^¼·λ/√ν of the 26 °C row
    EXPECT_NEAR(r.Heat.AlphaSide, 4.386296, 1e-6);
    EXPECT_NEAR(r.Sigma, 2.932833, 1e-6);

    const ColourRoles& c = view.Colours;
    EXPECT_EQ(Find("РАСЧЕТ ТЕМПЕРАТУРЫ ГЕРМЕТИЧНОГО КОРПУСА, РАЗМЕЩЕННОГО В НЕОГРАНИЧЕННОЙ СРЕДЕ.").colour,
              c.HeadingColour);
    EXPECT_EQ(Find("(МЕТОД ПОСЛЕДОВАТЕЛЬНЫХ ПРИБЛИЖЕНИЙ)").x, 200);
    const DrawnItem number = Find("Приближение i = 0");
    EXPECT_EQ(number.x, 280);
    EXPECT_EQ(number.y, 48);
    EXPECT_EQ(view.MarkY, 80);
    for (const char* value : {"0.216000", "0.028800", "0.273600", "40.432099", "1.637842", "4.386296"})
        EXPECT_EQ(Find(value).colour, c.AnswerColour) << value;
    EXPECT_TRUE(Drawn("Теплообмен подчиняется закону 1/4 степени."));
    EXPECT_EQ(Find("14) Температура корпуса").x, 400);
    EXPECT_EQ(Find("14) Температура корпуса").y, view.MarkY);
    EXPECT_EQ(Find("290").x, 410);
    const DrawnItem note = Find("300");
    EXPECT_EQ(note.x, 400);
    EXPECT_EQ(note.colour, c.CommentColour);
}

// Each approximation starts from the temperature the one before found, and the case settles
// where it gives off the power: t_next = t_c + P/σ.
struct Approximation {
    int number;
    double tk;
    double tNext;
    double epsilon;
    const char* tNextText;
};

class SealedCaseApproxSteps : public SealedCaseApprox, public ::testing::WithParamInterface<Approximation> {};

TEST_P(SealedCaseApproxSteps, ConvergeOnTheCaseTemperature)
{
    const Approximation& a = GetParam();
    doc.In<SealedCaseApproxInput>().AccuracyHigh = 0.01; // held tighter than the example's, so a third is made
    ComputeAndDraw();
    for (int i = 1; i < a.number; ++i)
        Continue();
    EXPECT_EQ(doc.Stage, a.number - 1);
    EXPECT_EQ(doc.Continued, a.number > 1 ? 1 : 0);
    EXPECT_NEAR(r.tk, a.tk, 1e-6);
    EXPECT_NEAR(r.tNext, a.tNext, 1e-6);
    EXPECT_NEAR(r.Epsilon, a.epsilon, 1e-6);
    EXPECT_NEAR(r.Surfaces.total, 0.2736, 1e-12);
    EXPECT_NEAR(r.tk0, 40.432099, 1e-6);
    // The approximations count from the zero one, the pages from 1.
    EXPECT_TRUE(Drawn("Приближение i = " + std::to_string(a.number - 1)));
    EXPECT_TRUE(Drawn("Страница: " + std::to_string(a.number)));
    EXPECT_EQ(Find(a.tNextText).colour, view.Colours.AnswerColour);
}

INSTANTIATE_TEST_SUITE_P(Example, SealedCaseApproxSteps,
                         ::testing::Values(Approximation{1, 40.432099, 37.956757, 2.475342, "37.956757"},
                                           Approximation{2, 37.956757, 38.294844, 0.338087, "38.294844"},
                                           Approximation{3, 38.294844, 38.245686, 0.049157, "38.245686"}));

TEST_F(SealedCaseApprox, AboveTheLawThresholdTheThirdPowerLawWithItsPictures)
{
    doc.In<SealedCaseApproxInput>().h = 3000; // c³ = 0.021952, far below the head
    ComputeAndDraw();
    EXPECT_FALSE(r.Heat.QuarterLaw);
    EXPECT_NEAR(r.Heat.A3, 1.885313, 1e-6); // 0.157·(g·β·Pr)^⅓·λ/ν^⅔ of the 26 °C row
    EXPECT_NEAR(r.Heat.AlphaSide, 1.885313 * std::cbrt(r.Heat.DeltaTk), 1e-6);
    EXPECT_DOUBLE_EQ(r.Heat.AlphaTop, 1.3 * r.Heat.AlphaSide);
    EXPECT_DOUBLE_EQ(r.Heat.AlphaBottom, 0.7 * r.Heat.AlphaSide);
    EXPECT_TRUE(Drawn("Теплообмен подчиняется закону 1/3 степени."));
    for (const char* picture : {"162", "166", "179", "171"})
        EXPECT_TRUE(Drawn(picture)) << picture;
    EXPECT_FALSE(Drawn("161"));
}

TEST_F(SealedCaseApprox, NoPowerGivesTheMediumTemperatureAndTheLimitOfTheRadiationFunction)
{
    doc.In<SealedCaseApproxInput>().P = 0;
    ComputeAndDraw();
    EXPECT_EQ(r.Heat.DeltaTk, 0);
    EXPECT_NEAR(r.Heat.F, 4 * 5.67 * std::pow(2.98, 3) / 100, 1e-12);
    EXPECT_EQ(r.Heat.AlphaSide, 0);
    EXPECT_EQ(r.tNext, 25);
    EXPECT_EQ(r.Epsilon, 0);
    EXPECT_FALSE(AnyNonFiniteText());
}

// The pages take no negative power; the formulas alone still cool a case below the medium.
TEST(SealedCaseApproxFormulas, ACaseColderThanTheMediumTakesTheCoefficientsOfItsHead)
{
    SealedCaseApproxInput in = SealedCaseApproxExample();
    in.P = -38;
    const SealedCaseApproxResults r = ApproximateSealedCase(in, false, {}, test::AirRowAtOrAbove(in.tc));
    EXPECT_NEAR(r.Heat.DeltaTk, -15.432099, 1e-6);
    EXPECT_GT(r.Heat.AlphaSide, 0);
    EXPECT_LT(r.tNext, 25);
}

struct Verdict {
    int approximation;
    double accuracyHigh;
    const char* text;
};

class SealedCaseApproxVerdict : public SealedCaseApprox, public ::testing::WithParamInterface<Verdict> {};

// The check step holds ε′ to the upper end of the accuracy the user asked for.
TEST_P(SealedCaseApproxVerdict, TheCheckStepComparesWithTheAccuracyEntered)
{
    doc.In<SealedCaseApproxInput>().AccuracyHigh = GetParam().accuracyHigh;
    ComputeAndDraw();
    for (int i = 1; i < GetParam().approximation; ++i)
        Continue();
    const DrawnItem verdict = Find(GetParam().text);
    EXPECT_EQ(verdict.colour, view.Colours.AnswerColour);
    EXPECT_EQ(verdict.x, 400);
    EXPECT_LT(verdict.y, Find("300").y); // above the closing note
    EXPECT_GT(verdict.y, Find("192").y);
    EXPECT_TRUE(Drawn("Приближение i = " + std::to_string(GetParam().approximation - 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Example, SealedCaseApproxVerdict,
    ::testing::Values(Verdict{1, 2, "ε′ = 2.48 °C > [ε′]: продолжите расчет."},
                      Verdict{2, 2, "ε′ = 0.338 °C ≤ [ε′] = 1 – 2 °C: сходимость достигнута."},
                      Verdict{1, 2.475342, "ε′ = 2.48 °C > [ε′]: продолжите расчет."},
                      Verdict{1, 2.5, "ε′ = 2.48 °C ≤ [ε′] = 1 – 2.5 °C: сходимость достигнута."},
                      Verdict{3, 0.01, "ε′ = 0.0492 °C > [ε′]: продолжите расчет."}));

TEST_F(SealedCaseApprox, ASquareCaseTakesItsSideAsTheSmallestSize)
{
    doc.In<SealedCaseApproxInput>().L1 = 240;
    ComputeAndDraw();
    EXPECT_NEAR(r.Heat.AlphaTop, 1.3 * 1.637842 * std::pow(r.Heat.DeltaTk / 0.24, 0.25), 1e-5);
}

// The temperature the approximations settle on. Just above the threshold of the 1/4-power law
// the 1/3 law's α is a few per cent higher, so in a band of about 2 W neither law has a fixed
// point: there the approximations, averaged, close in on the threshold.
double SettledTemperature(const SealedCaseApproxInput& in, const PropertyRow& air)
{
    SealedCaseApproxResults r = ApproximateSealedCase(in, false, {}, air);
    for (int i = 0; i < 100 && r.Epsilon > 1e-9; ++i)
        r = ApproximateSealedCase(in, true, r, air);
    EXPECT_LE(r.Epsilon, 1e-9) << "P = " << in.P;
    return r.tNext;
}

// More power, a hotter case, and no step where the 1/4-power law gives way to the 1/3 law
// (the example's case changes law at Δt = 21.95 K, near 68 W).
TEST(SealedCaseApproxPhysics, TheCaseWarmsSteadilyWithThePower)
{
    SealedCaseApproxInput in = SealedCaseApproxExample();
    const PropertyRow air = AirPropertyTable()[10]; // 26 °C, the row of t_c = 25
    EXPECT_NEAR(SettledTemperature(in, air), 38.252, 0.001);
    double previous = in.tc;
    for (in.P = 0.5; in.P <= 150; in.P += 0.5) {
        const double t = SettledTemperature(in, air);
        EXPECT_GE(t, previous - 1e-8) << "P = " << in.P; // at the threshold, within what it settled to
        EXPECT_LT(t - previous, 0.5) << "P = " << in.P;
        previous = t;
    }
    EXPECT_GT(previous - in.tc, 21.952); // the sweep crossed the threshold (0.84/h)³
}

// t_c + P/σ with σ at the case temperature t.
double BalanceTemperature(const SealedCaseApproxInput& in, double t, const PropertyRow& air)
{
    const CaseSize size{in.L1, in.L2, in.h};
    return in.tc + in.P / ConductanceOf(SurfacesOf(size), HeatTransferOf(size, t, in.tc, in.eps, air)).total;
}

struct Case {
    double L1, L2, h; // mm
    double eps;
};

class SealedCaseApproxConvergence : public ::testing::TestWithParam<Case> {};

// Where the law changes between approximations or radiation dominates, plain approximations
// alternate for ever; averaged where ε′ stops shrinking, they come within 0.1 °C.
TEST_P(SealedCaseApproxConvergence, EveryPowerSettlesWithinFortyApproximations)
{
    const Case& c = GetParam();
    SealedCaseApproxInput in{c.L1, c.L2, c.h, 25, 0, c.eps, 0.1, 0.1};
    const PropertyRow air = test::AirRowAtOrAbove(in.tc);
    for (const double P : {0.1, 0.3, 1.0, 3.0, 10.0, 30.0, 100.0, 131.0, 300.0, 1000.0, 3000.0, 5600.0, 10000.0}) {
        in.P = P;
        SealedCaseApproxResults r = ApproximateSealedCase(in, false, {}, air);
        int approximations = 1;
        for (; approximations < 40 && r.Epsilon > in.AccuracyHigh; ++approximations)
            r = ApproximateSealedCase(in, true, r, air);
        EXPECT_LE(r.Epsilon, in.AccuracyHigh) << "P = " << P << " W: t_к " << r.tk << " → " << r.tNext;
        // The balance lies within the accuracy of the answer.
        const auto balanceAbove = [&](double t) { return BalanceTemperature(in, t, air) > t; };
        EXPECT_TRUE(balanceAbove(r.tNext - in.AccuracyHigh)) << "P = " << P;
        EXPECT_FALSE(balanceAbove(r.tNext + in.AccuracyHigh)) << "P = " << P;
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndEmissivities, SealedCaseApproxConvergence, ::testing::ValuesIn([] {
                             std::vector<Case> cases;
                             for (const Case size : {Case{50, 50, 20, 0}, Case{120, 240, 300, 0},
                                                     Case{300, 300, 300, 0}, Case{600, 400, 200, 0},
                                                     Case{1000, 1000, 1000, 0}})
                                 for (const double eps : {0.1, 0.9})
                                     cases.push_back({size.L1, size.L2, size.h, eps});
                             return cases;
                         }()));

struct SecondMethod {
    SealedCaseApproxInput in;
    int approximations; // continued until settled
    const char* value;  // the second line under step 14: the column is too narrow for one
    bool marked;        // beyond 30 %: in the warning colour and counted
};

class SealedCaseApproxSecondMethod : public SealedCaseApprox, public ::testing::WithParamInterface<SecondMethod> {};

// The case temperature found is checked by the case's balance solved directly by the textbook
// correlations, under step 14 in its column.
TEST_P(SealedCaseApproxSecondMethod, TheCaseTemperatureIsCheckedUnderItsStep)
{
    const SecondMethod& p = GetParam();
    doc.In<SealedCaseApproxInput>() = p.in;
    ComputeAndDraw();
    for (int i = 1; i < p.approximations; ++i)
        Continue();
    ASSERT_TRUE(SealedCaseApproxSettled(p.in, r, doc.Stage));
    const DrawnItem value = ExpectCheckInColumn("Проверка другим методом (баланса корпуса):", p.value, "290", p.marked);
    EXPECT_EQ(value.x, 400);
    EXPECT_LT(value.y, Find("15) Параметр сходимости").y);
    EXPECT_EQ(view.Results.Checks.at(0).result, r.tNext);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SealedCaseApproxSecondMethod,
    ::testing::Values(SecondMethod{SealedCaseApproxExample(), 2, "tк = 38.7 °C, отличие -3 %", false},
                      // A hall-sized dull case in frost: the 1/3 law against Churchill–Chu.
                      SecondMethod{{10000, 10000, 10000, -5, 500000, 0.02, 1, 2}, 12, "tк = 135 °C, отличие -35 %",
                                   true}));

struct Averaging {
    double P;          // W, into the 300 mm cube at 25 °C with ε 0.9
    int approximation;
    const char* line;  // nullptr: the approximation is not averaged
};

class SealedCaseApproxAveraging : public SealedCaseApprox, public ::testing::WithParamInterface<Averaging> {};

// The page says where the next approximation is the mean of the last two, and its check step
// takes the change to that mean.
TEST_P(SealedCaseApproxAveraging, ThePageSaysWhereTheNextApproximationIsTheMean)
{
    const Averaging& a = GetParam();
    doc.In<SealedCaseApproxInput>() = {300, 300, 300, 25, a.P, 0.9, 0.1, 0.1};
    ComputeAndDraw();
    for (int i = 1; i < a.approximation; ++i)
        Continue();
    EXPECT_EQ(Drawn("приближение усреднено:"), a.line != nullptr);
    if (a.line) {
        const DrawnItem said = Find("приближение усреднено:");
        const DrawnItem line = Find(a.line);
        EXPECT_EQ(said.colour, view.Colours.AnswerColour);
        EXPECT_EQ(line.colour, view.Colours.AnswerColour);
        EXPECT_EQ(said.x, 400);
        EXPECT_EQ(line.x, 410);
        EXPECT_GT(said.y, Find("290").y); // under the balance temperature
        EXPECT_GT(line.y, said.y);
        EXPECT_LT(line.y, Find("15) Параметр сходимости").y);
        EXPECT_NEAR(r.Epsilon, std::abs(r.tNext - r.tk), 1e-12);
    }
}

// At 131 W the case sits at the threshold of the 1/4-power law (46.95 °C), where plain
// approximations alternated between 46.33 and 47.53 °C.
INSTANTIATE_TEST_SUITE_P(
    Cube, SealedCaseApproxAveraging,
    ::testing::Values(Averaging{131, 2, nullptr},
                      Averaging{131, 3, "tк = (47.6842 + 45.502)/2 = 46.5931 °C"},
                      Averaging{131, 7, "tк = (47.0023 + 46.8659)/2 = 46.9341 °C"},
                      Averaging{5600, 2, "tк = (73.1608 + 1177.26)/2 = 625.212 °C"},
                      Averaging{5600, 4, nullptr}, Averaging{38, 3, nullptr}));

struct Ending {
    double accuracyHigh;
    int continues;        // continue commands given
    int page;             // the page they come to
    bool canContinue;
    const char* lastStep; // the first line of step 18
    const char* answer;   // its second line
};

class SealedCaseApproxEnding : public SealedCaseApprox, public ::testing::WithParamInterface<Ending> {};

// Once ε′ is within the accuracy asked for, the calculation is finished: step 18 says so with the
// temperature found, and the continue command no longer applies until new input.
TEST_P(SealedCaseApproxEnding, TheSettledCalculationIsFinishedAndCannotContinue)
{
    const Ending& e = GetParam();
    doc.In<SealedCaseApproxInput>().AccuracyHigh = e.accuracyHigh;
    ComputeAndDraw();
    for (int i = 0; i < e.continues; ++i)
        Continue();
    EXPECT_EQ(doc.Stage + 1, e.page);
    EXPECT_EQ(CanContinue(view), e.canContinue);
    EXPECT_TRUE(Drawn("Страница: " + std::to_string(e.page)));
    const DrawnItem step = Find(e.lastStep);
    const DrawnItem answer = Find(e.answer);
    EXPECT_GT(step.y, Find("300").y);
    EXPECT_EQ(answer.y, step.y + 16);
    EXPECT_EQ(step.colour, e.canContinue ? view.Colours.CommentColour : view.Colours.AnswerColour);
    doc.RecomputeNeeded = 1; // new input starts again
    EXPECT_TRUE(CanContinue(view));
}

INSTANTIATE_TEST_SUITE_P(
    Example, SealedCaseApproxEnding,
    ::testing::Values(
        Ending{2, 0, 1, true, "18) Для продолжения расчета нажмите кнопку", "«Продолжить расчет»."},
        Ending{2, 1, 2, false, "18) Сходимость достигнута: расчет окончен.", "Температура корпуса tк = 38.2948 °C."},
        Ending{2, 5, 2, false, "18) Сходимость достигнута: расчет окончен.", "Температура корпуса tк = 38.2948 °C."},
        Ending{0.01, 2, 3, true, "18) Для продолжения расчета нажмите кнопку", "«Продолжить расчет»."},
        Ending{0.01, 5, 4, false, "18) Сходимость достигнута: расчет окончен.",
               "Температура корпуса tк = 38.2528 °C."}));

const Bytes kExampleBlock = test::DoubleBytes({120, 240, 300, 25, 38, 0.94, 1, 2});

TEST(SealedCaseApproxFile, TheBlockIsEightDoublesInItsOrder)
{
    CQORDoc doc;
    doc.In<SealedCaseApproxInput>() = SealedCaseApproxExample();
    ArchiveWriter out;
    StoreSealedCaseApproxBlock(doc, out);
    EXPECT_EQ(out.Data(), kExampleBlock);
}

struct Version {
    const char* tag;
    FileVersion version;
    double sizeScale; // of the sizes in the file
};

class SealedCaseApproxVersions : public ::testing::TestWithParam<Version> {};

TEST_P(SealedCaseApproxVersions, ALoadedCalculationStartsFromTheZeroApproximation)
{
    const Version& v = GetParam();
    const double s = v.sizeScale;
    const Bytes block = test::DoubleBytes({120 * s, 240 * s, 300 * s, 25, 38, 0.94, 1, 2});
    const Bytes file = test::Joined({Bytes{4, 'Q', 'O', 'R', static_cast<std::uint8_t>(v.tag[3])},
                                     test::IntBytes(CodeNumber(kCode)), block});
    CQORDoc doc;
    doc.Stage = 7;
    doc.Continued = 1;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(doc, file, prompts, "case.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(doc.PracticeType, kCode);
    EXPECT_EQ(doc.Stage, 0);
    EXPECT_EQ(doc.Continued, 0);
    EXPECT_NEAR(doc.In<SealedCaseApproxInput>().L1, 120, 1e-9);
    EXPECT_NEAR(doc.In<SealedCaseApproxInput>().L2, 240, 1e-9);
    EXPECT_NEAR(doc.In<SealedCaseApproxInput>().h, 300, 1e-9);
    EXPECT_EQ(doc.In<SealedCaseApproxInput>().P, 38);
    EXPECT_EQ(doc.In<SealedCaseApproxInput>().AccuracyHigh, 2);
    // Saved again, it is a current file with the sizes in millimetres.
    const Bytes saved = StoreCalculation(doc);
    EXPECT_EQ(Bytes(saved.begin() + 9, saved.end()), kExampleBlock);
}

INSTANTIATE_TEST_SUITE_P(Versions, SealedCaseApproxVersions,
                         ::testing::Values(Version{"QOR4", FileVersion::V4, 1}, Version{"QOR3", FileVersion::V3, 1},
                                           Version{"QOR2", FileVersion::V2, 0.001}));

TEST(SealedCaseApproxFile, AShortBlockIsDamagedAndChangesNothing)
{
    const Bytes file = test::Joined({Bytes{4, 'Q', 'O', 'R', '4'}, test::IntBytes(CodeNumber(kCode)),
                                     Bytes(kExampleBlock.begin(), kExampleBlock.end() - 1)});
    CQORDoc doc;
    doc.Continued = 1;
    test::ScriptedPrompts prompts;
    EXPECT_EQ(LoadCalculation(doc, file, prompts, "case.qor"), LoadOutcome::Damaged);
    EXPECT_EQ(CodeNumber(doc.PracticeType), -1);
    EXPECT_EQ(doc.Continued, 1);
}

} // namespace
} // namespace qor

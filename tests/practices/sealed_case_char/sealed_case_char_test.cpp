/*
 * Tests the sealed-case characteristic practice from the example's input through its pages, its
 * chart, its checks and its file block. A fixture loads the example into a document and registers
 * the pictures the pages draw. Each test computes and draws once, then calls Continue to step
 * through the stages. Each stage raises the assumed overheat by the step and stores the previous
 * stage's point, and the chart page draws every stored point. Formula and physics tests call
 * CalculateSealedCase directly, and file tests build byte blocks with Block and File and open them
 * under several version tags.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "report/continue_command.h"
#include "report/number_format.h"
#include "report/repaint.h"
#include "support/air_row.h"
#include "support/block_bytes.h"
#include "support/report_fixture.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

// The practice code is set on the fixture's document and written into every test file by File. A
// loaded document reports it back through PracticeType.
constexpr PracticeCode kCode = kSealedCaseCharCode;

// The fixture holds the example document, the view, the prompts, the registered pictures and the
// recorded surface. These are shared by every TEST_F of the practice.
class SealedCaseChar : public test::ReportFixture {
protected:
    SealedCaseChar()
    {
        // The practice type is set before the example is loaded, so that the document knows which
        // input block it holds.
        doc.PracticeType = kCode;
        LoadSealedCaseCharExample(doc);
        // Every numbered bitmap is registered at 150 by 24. The drawing tests find these pictures
        // on the surface by these names, for example "299" and "301".
        for (int bitmap : {285, 247, 267, 250, 256, 174, 202, 299, 161, 162, 165, 164, 178, 177, 170, 169, 163, 176,
                           168, 260, 263, 261, 259, 238, 301})
            pictures.Add(std::to_string(bitmap), 150, 24);
        // TM.bmp is the one picture registered 30 high instead of 24.
        pictures.Add("TM.bmp", 150, 30);
    }
    // Each call is one press of Continue. With the example, each press moves the document one
    // stage on, and the fourth press brings it back to stage 0.
    void Continue(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ContinueCalculation(view, prompts);
    }
    // Replaces the recorded surface with a new one before drawing the page at 16 for hard copy.
    // OfKind then sees only the items of that drawing.
    void DrawHardCopy()
    {
        surface = RecordingSurface(16);
        view.DrawPage(surface, 16, 1);
    }
    // Keeps the surface's items of one kind in the order they were drawn. The tests rely on that
    // order through front() and indexed markers.
    std::vector<DrawnItem> OfKind(const std::string& kind) const
    {
        std::vector<DrawnItem> found;
        std::ranges::copy_if(surface.Items(), std::back_inserter(found),
                             [&](const DrawnItem& item) { return item.kind == kind; });
        return found;
    }
    // Both references are bound when the fixture is built. The results reference reads whatever
    // the view computed last, so it follows every Continue without being rebound.
    SealedCaseCharInput& in = doc.In<SealedCaseCharInput>();
    const SealedCaseCharResults& r = view.Results.Of<SealedCaseCharResults>();
};

// The expected values for one stage of the example. PText is the power as printed on a calculation
// page, and it is null for stage 3, whose page is the chart.
struct Stage {
    int stage;
    double tk;
    double tm;
    double airRow;
    double P;
    const char* PText;
};

class SealedCaseCharStages : public SealedCaseChar, public ::testing::WithParamInterface<Stage> {};

TEST_P(SealedCaseCharStages, EachStageAssumesOneStepMoreOverheat)
{
    const Stage& s = GetParam();
    ComputeAndDraw();
    Continue(s.stage);
    DrawPage();
    EXPECT_EQ(doc.Stage, s.stage);
    // The example's step is 2, so stage 0 assumes an overheat of 2, which gives tk 27 from the
    // medium's 25. Stage 3 assumes an overheat of 8.
    EXPECT_DOUBLE_EQ(in.TemperatureOffset, 2.0 * (s.stage + 1));
    EXPECT_DOUBLE_EQ(r.tk, s.tk);
    EXPECT_DOUBLE_EQ(r.tm, s.tm);
    // The air row is the first at or above t_m. Stage 0's 26 has its own row, but stage 1's 27
    // takes the row at 30 because the air table has no row at 28.
    EXPECT_EQ(r.Heat.AirRow.t, s.airRow);
    EXPECT_NEAR(r.Surfaces.side, 0.575, 1e-12);
    EXPECT_NEAR(r.Surfaces.top, 0.3264, 1e-12);
    EXPECT_NEAR(r.Surfaces.total, 1.2278, 1e-12);
    EXPECT_NEAR(r.Heat.LawThreshold, 37.933056, 1e-6);
    EXPECT_TRUE(r.Heat.QuarterLaw);
    EXPECT_NEAR(r.P, s.P, 1e-6);
    EXPECT_TRUE(Drawn("Страница: " + std::to_string(s.stage + 1)));
    if (s.stage > 0) {
        // A stage s above 0 stores its own point at index s − 1, so stage 1 fills slot 0 and stage
        // 0 fills nothing.
        const CharacteristicPoint& stored = in.CharacteristicPoints[static_cast<std::size_t>(s.stage - 1)];
        EXPECT_DOUBLE_EQ(stored.t, s.tk);
        EXPECT_DOUBLE_EQ(stored.P, r.P);
    }
    if (s.PText) { // a calculation page
        EXPECT_EQ(Find(s.PText).colour, view.Colours.AnswerColour);
        // The answer's x is 410 plus the 150 given as the width of every picture in the
        // constructor.
        EXPECT_EQ(Find(s.PText).x, 410 + 150);
        EXPECT_TRUE(Drawn("Теплообмен подчиняется закону 1/4 степени."));
    }
}

// The last stage has no printed power because its page is the chart rather than a calculation
// page.
INSTANTIATE_TEST_SUITE_P(Example, SealedCaseCharStages,
                         ::testing::Values(Stage{0, 27, 26, 26, 11.387453, "11.387453"},
                                           Stage{1, 29, 27, 30, 25.167124, "25.167124"},
                                           Stage{2, 31, 28, 30, 40.252828, "40.252828"},
                                           Stage{3, 33, 29, 30, 56.301173, nullptr}));

TEST_F(SealedCaseChar, TheCalculationPageOfTheFirstStage)
{
    ComputeAndDraw();
    const ColourRoles& c = view.Colours;
    EXPECT_EQ(Find("(МЕТОД ТЕПЛОВЫХ ХАРАКТЕРИСТИК)").colour, c.HeadingColour);
    EXPECT_EQ(view.MarkY, 48);
    const DrawnItem first = Find("1) Температура корпуса");
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 48);
    EXPECT_EQ(Find("27.000000").colour, c.AnswerColour);
    EXPECT_EQ(Find("26.000000").colour, c.AnswerColour); // t_m beside TM.bmp
    // The overheat of 2 formatted with "%G" prints as "2". The test finds it by that text.
    const DrawnItem head = Find("2"); // Δt_к with "%G", left of the condition
    EXPECT_EQ(head.x, 70);
    EXPECT_EQ(head.colour, c.AnswerColour);
    EXPECT_EQ(Find("299").x, 100);
    EXPECT_EQ(Find("Суммарный коэффициент теплообмена :").y, view.MarkY);
    EXPECT_EQ(Find("Суммарный коэффициент теплообмена :").x, 400);
    for (const char* unit : {"Вт/К", "Вт"})
        EXPECT_EQ(Find(unit).colour, c.DimensionColour) << unit;
    EXPECT_EQ(Find("301").x, 400);
    // The calculation page never draws the chart's headings.
    EXPECT_FALSE(Drawn("Первый расчет :"));
}

TEST_F(SealedCaseChar, TheFourthContinueBringsBackTheFirstPage)
{
    ComputeAndDraw();
    Continue(3);
    // The points are copied before the fourth press. This shows that going back to stage 0 leaves
    // the three stored points as they were.
    const auto stored = in.CharacteristicPoints;
    Continue();
    DrawPage();
    EXPECT_EQ(doc.Stage, 0);
    EXPECT_DOUBLE_EQ(in.TemperatureOffset, 2);
    EXPECT_DOUBLE_EQ(r.tk, 27);
    EXPECT_TRUE(Drawn("Страница: 1"));
    EXPECT_TRUE(Drawn("1) Температура корпуса"));
    for (std::size_t i = 0; i < stored.size(); ++i) // the first stage stores nothing
        EXPECT_DOUBLE_EQ(in.CharacteristicPoints[i].P, stored[i].P);
}

TEST_F(SealedCaseChar, TheChartPageOfTheExampleSaysTheGivenPowerIsBeyondTheThirdCalculation)
{
    ComputeAndDraw();
    Continue(3);
    DrawPage();
    const ColourRoles& c = view.Colours;
    const DrawnItem third = Find("Третий расчет :");
    EXPECT_EQ(third.x, 400);
    EXPECT_EQ(third.y, 600);
    EXPECT_EQ(third.colour, c.CommentColour);
    EXPECT_EQ(Find("29 °C").x, 100);
    // The texts below the heading at 600 follow in lines of 16. 632 is two lines down, the
    // instruction is four lines under that, and 760, 776 and 792 are consecutive lines.
    EXPECT_EQ(Find("25.1671 Вт").y, 632);
    EXPECT_EQ(Find("56.3012 Вт").x, 500);
    EXPECT_EQ(Find("1 - Далее по заданной мощности проведите перпендикулярную линию до пересечения с графиком.").y,
              632 + 4 * 16);
    EXPECT_EQ(Find("Заданная мощность - 85 Вт").y, 760);
    EXPECT_EQ(Find("Искомая температура - ").y, 776);
    const DrawnItem beyond = Find("Заданная мощность больше рассчитанной в третьем расчете: увеличьте шаг Δtк.");
    EXPECT_EQ(beyond.y, 792);
    // 85 W is above the axis, which runs from 0 to 60: no reading is drawn.
    EXPECT_TRUE(std::ranges::none_of(OfKind("line"), [&](const DrawnItem& line) { return line.colour == c.AnswerColour; }));
    EXPECT_TRUE(Drawn("50"));
    EXPECT_FALSE(Drawn("60")); // the end of an axis carries its name
}

TEST_F(SealedCaseChar, TheChartStartsAtTheMediumTemperatureAndMarksEveryPoint)
{
    ComputeAndDraw();
    Continue(3);
    DrawPage();
    // Axes 0 to 60 over a 480 x 360 frame at (160, 120): x = 160 + trunc(480 (t/60 − 0.5)) + 240.
    const std::vector<DrawnItem> markers = OfKind("ellipse");
    ASSERT_EQ(markers.size(), 4u);
    // Each expected centre is the ellipse's corner plus 2. For example, for t = 31: 31/60 − 0.5 ≈
    // 0.0167, times 480 gives 8, so x = 160 + 8 + 240 = 408.
    const std::pair<int, int> centres[] = {{361, 480}, {393, 328}, {408, 239}, {424, 143}};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i].x + 2, centres[i].first) << i;
        EXPECT_EQ(markers[i].y + 2, centres[i].second) << i;
    }
    const DrawnItem origin = Find("0");
    EXPECT_EQ(origin.kind, "baseline-centre");
    EXPECT_EQ(origin.x, 160);
    // The origin label sits one 16-pixel line below the frame's bottom at 480.
    EXPECT_EQ(origin.y, 480 + 16);
    EXPECT_EQ(Find("t").x, 640 - 16);
    EXPECT_EQ(Find("P").kind, "baseline-right");
}

TEST_F(SealedCaseChar, AGivenPowerOnTheCurveIsReadOffIt)
{
    in.PGiven = 35;
    ComputeAndDraw();
    Continue(3);
    DrawPage();
    const ColourRoles& c = view.Colours;
    // Between (29, 25.167124) and (31, 40.252828).
    const double expected = 29 + 2 * (35 - 25.167124) / (40.252828 - 25.167124);
    const DrawnItem found = Find(FormatNumber("%G", expected) + " °C");
    EXPECT_EQ(found.text, "30.3036 °C");
    EXPECT_EQ(found.colour, c.AnswerColour);
    EXPECT_EQ(found.y, Find("Искомая температура - ").y);
    EXPECT_FALSE(Drawn("Заданная мощность больше рассчитанной в третьем расчете: увеличьте шаг Δtк."));
    // The level from the y axis to the curve, then down to the t axis.
    const auto& items = surface.Items();
    const auto level = std::ranges::find_if(items, [&](const DrawnItem& item) {
        return item.kind == "line" && item.colour == c.AnswerColour;
    });
    ASSERT_NE(level, items.end());
    // The y mapping runs downwards from 300 over the 360-high frame. x uses the same mapping as
    // the markers, written as 400 plus the offset.
    const int y = 300 - static_cast<int>(std::trunc(360 * (35.0 / 60 - 0.5)));
    const int x = 400 + static_cast<int>(std::trunc(480 * (expected / 60 - 0.5)));
    EXPECT_EQ(level->x, 160);
    EXPECT_EQ(level->y, y);
    // A line item's text holds its end point. The level runs from the y axis at x 160 to the
    // curve, then the next line runs down to the t axis at 480, and the third item is the marker.
    EXPECT_EQ(level->text, std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ((level + 1)->kind, "line");
    EXPECT_EQ((level + 1)->text, std::to_string(x) + " 480");
    EXPECT_EQ((level + 2)->kind, "ellipse");
    EXPECT_EQ((level + 2)->x, x - 2);
}

// A given power outside its field, as a file may hold it: the characteristic stands, the
// temperature read off it is not defined, and the chart with its texts moves below the notice.
TEST_F(SealedCaseChar, AGivenPowerOutsideItsFieldReadsNothingBelowTheNotice)
{
    in.PGiven = -85;
    ComputeAndDraw();
    for (int i = 0; i < 3; ++i)
        ContinueCalculation(view, prompts);
    DrawPage();
    // With a power of −85 W, every later text and the chart's frame move down by these 40 pixels.
    constexpr int kNotice = 16 + 16 + 8; // the heading, one line and half a line
    EXPECT_EQ(Find("Первый расчет :").y, 600 + kNotice);
    EXPECT_EQ(OfKind("fill").front().y, 120 + kNotice);
    EXPECT_EQ(OfKind("ellipse").size(), 4u);
    const DrawnItem found = Find("Искомая температура - ");
    const DrawnItem undefined = Find(kUndefinedValue);
    EXPECT_EQ(undefined.y, found.y);
    EXPECT_EQ(undefined.colour, view.Colours.AnswerColour);
    EXPECT_FALSE(Drawn("Заданная мощность больше рассчитанной в третьем расчете: увеличьте шаг Δtк."));
    EXPECT_TRUE(Drawn("Заданная мощность - -85 Вт")); // as the file has it
}

TEST_F(SealedCaseChar, OnHardCopyTheChartAndItsTextsAreLower)
{
    ComputeAndDraw();
    Continue(3);
    DrawHardCopy();
    // On hard copy the texts start 100 lower than on screen (700 against 600), and the frame
    // starts 50 lower (170 against 120).
    EXPECT_EQ(Find("Первый расчет :").y, 700);
    const DrawnItem frame = OfKind("fill").front();
    EXPECT_EQ(frame.y, 170);
    EXPECT_EQ(frame.text, "640 530");
}

// Where every characteristic starts: the case at the medium's temperature (the pages take no
// step of zero, which would give nothing else).
TEST(SealedCaseCharFormulas, NoOverheatTakesTheLimitOfTheRadiationFunction)
{
    SealedCaseCharInput in = SealedCaseCharExample();
    // With no overheat the case equals the medium at 25 °C, which is 2.98 in hundreds of kelvin.
    // The radiation function then takes its limit 4·5.67·2.98³/100, and the power is exactly 0.
    in.TemperatureOffset = 0;
    const SealedCaseCharResults r = CalculateSealedCase(in, test::AirRowAtOrAbove(MeanTemperature(in)));
    EXPECT_EQ(r.Heat.DeltaTk, 0);
    EXPECT_NEAR(r.Heat.F, 4 * 5.67 * std::pow(2.98, 3) / 100, 1e-12);
    EXPECT_EQ(r.P, 0);
}

TEST_F(SealedCaseChar, ALargeStepGoesOverToTheThirdPowerLaw)
{
    // A step and an overheat of 40 put the case far above the law's threshold of about 37.9 seen
    // in the stage test, so the 1/3 law and its pictures are drawn instead.
    in.TemperatureStep = 40;
    in.TemperatureOffset = 40;
    ComputeAndDraw();
    EXPECT_FALSE(r.Heat.QuarterLaw);
    EXPECT_TRUE(Drawn("Теплообмен подчиняется закону 1/3 степени."));
    for (const char* picture : {"162", "164", "177", "169"})
        EXPECT_TRUE(Drawn(picture)) << picture;
}

// One case for the balance check. The sizes scale L1, L2 and h together, value is the check's line
// as drawn, and marked says whether it is flagged.
struct SecondMethod {
    double tc, step, eps; // in the example's case
    double size;          // times the example's
    const char* value;    // the second line under step 20: the column is too narrow for one
    bool marked;          // beyond 30 %: in the warning colour and counted
};

class SealedCaseCharSecondMethod : public SealedCaseChar, public ::testing::WithParamInterface<SecondMethod> {};

// The power at each assumed temperature is checked by the case's balance at that temperature,
// under step 20 in its column; each stored point keeps its check for studies.
TEST_P(SealedCaseCharSecondMethod, ThePowerIsCheckedUnderItsStep)
{
    const SecondMethod& p = GetParam();
    in.tc = p.tc;
    in.TemperatureStep = in.TemperatureOffset = p.step;
    in.eps = p.eps;
    // All three dimensions are multiplied, so a size of 20 makes every side twenty times the
    // example's.
    for (double* side : {&in.L1, &in.L2, &in.h})
        *side *= p.size;
    ComputeAndDraw();
    Continue();
    DrawPage();
    const DrawnItem value = ExpectCheckInColumn("Проверка другим методом (баланса корпуса):", p.value,
                                                "20) Суммарный тепловой поток, рассеиваемый корпусом", p.marked);
    EXPECT_EQ(value.x, 400);
    // The first check recorded for the page must carry the page's own power and the balance of
    // stored point 0.
    const MethodCheck& check = view.Results.Checks.at(0);
    EXPECT_EQ(check.result, r.P);
    EXPECT_EQ(check.check, PointCheck<0>(in, r));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SealedCaseCharSecondMethod,
    ::testing::Values(SecondMethod{25, 2, 0.35, 1, "P = 23.3 Вт, отличие +8 %", false},
                      // A hall-sized dull case in frost: the 1/3 law against Churchill–Chu.
                      SecondMethod{-5, 140, 0.02, 20, "P = 886042 Вт, отличие +60 %", true}));

// The first row at or above a temperature, the last above the table, as the lookup finds it.
const PropertyRow& AirRowFor(double temperature)
{
    const auto rows = AirPropertyTable();
    const auto found = std::ranges::find_if(rows, [&](const PropertyRow& row) { return row.t >= temperature; });
    return found == rows.end() ? rows.back() : *found;
}

// The characteristic rises with the case temperature along every chart, whichever law each
// point takes: a given power crosses it once.
TEST(SealedCaseCharPhysics, ThePowerRisesWithTheCaseTemperature)
{
    for (const double step : {2.0, 5.0, 9.5, 20.0})
        for (const double eps : {0.05, 0.35, 0.9}) {
            SealedCaseCharInput in = SealedCaseCharExample();
            in.TemperatureStep = step;
            in.eps = eps;
            double previous = 0;
            for (int k = 1; k <= 10; ++k) {
                in.TemperatureOffset = k * step;
                const double P = CalculateSealedCase(in, AirRowFor(MeanTemperature(in))).P;
                EXPECT_GT(P, previous) << "step " << step << ", ε " << eps << ", t_к " << in.tc + in.TemperatureOffset;
                previous = P;
            }
        }
}

// The block: nine doubles, the stage, then the three temperatures and the three powers.
Bytes Block(double sizeScale, int stage)
{
    // Only the first three doubles are scaled: 510 and 250 are the L1 and h read back by the
    // version tests. The other values are written as given.
    const double s = sizeScale;
    return test::Joined({test::DoubleBytes({510 * s, 640 * s, 250 * s, 25, 85, 0.35, 1, 2, 2}), test::IntBytes(stage),
                         test::DoubleBytes({29, 31, 33, 18.5, 29.5, 41.5})});
}

Bytes File(const char* tag, const Bytes& block)
{
    // The header is a length byte of 4 and the letters Q, O, R, followed by the tag's fourth
    // character. So "QOR4" and "QOR2" differ only in that byte. The practice's code number comes
    // next, then the block.
    return test::Joined({Bytes{4, 'Q', 'O', 'R', static_cast<std::uint8_t>(tag[3])}, test::IntBytes(CodeNumber(kCode)), block});
}

TEST(SealedCaseCharFile, TheBlockKeepsTheStageAndThePoints)
{
    CQORDoc doc;
    doc.In<SealedCaseCharInput>() = SealedCaseCharExample();
    doc.In<SealedCaseCharInput>().CharacteristicPoints = {{{29, 18.5}, {31, 29.5}, {33, 41.5}}};
    doc.Stage = 3;
    ArchiveWriter out;
    StoreSealedCaseCharBlock(doc, out);
    // Storing the example at stage 3 with its three points must give exactly the bytes Block
    // builds at full size.
    EXPECT_EQ(out.Data(), Block(1, 3));
}

struct Opening {
    const char* tag;
    double sizeScale;
    int storedStage;
    // stage is the stage the document opens at. QOR3 and QOR4 files open at stage 0, while QOR2
    // keeps a stored stage of 1 to 3 and opens at 0 for −5 or 9.
    int stage; // after loading
};

class SealedCaseCharVersions : public ::testing::TestWithParam<Opening> {};

TEST_P(SealedCaseCharVersions, OpenAtTheirStageWithTheStoredPoints)
{
    const Opening& o = GetParam();
    CQORDoc doc;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(doc, File(o.tag, Block(o.sizeScale, o.storedStage)), prompts, "case.qor"),
              LoadOutcome::Loaded);
    const SealedCaseCharInput& in = doc.In<SealedCaseCharInput>();
    EXPECT_EQ(doc.Stage, o.stage);
    // QOR2 blocks are written with sizes a thousandth as large, yet still read back as 510 and
    // 250. Sizes from that version are scaled up on loading.
    EXPECT_NEAR(in.L1, 510, 1e-9);
    EXPECT_NEAR(in.h, 250, 1e-9);
    EXPECT_EQ(in.PGiven, 85);
    EXPECT_EQ(in.TemperatureStep, 2);
    // The overheat of the stage shown, so that computing it again gives its own point.
    EXPECT_EQ(in.TemperatureOffset, 2 * (o.stage + 1));
    EXPECT_EQ(in.CharacteristicPoints[2].t, 33);
    EXPECT_EQ(in.CharacteristicPoints[0].P, 18.5);
}

// Each case pairs a version tag and size scale with the stage it stores and the stage it opens at.
INSTANTIATE_TEST_SUITE_P(Versions, SealedCaseCharVersions,
                         ::testing::Values(Opening{"QOR4", 1, 3, 0}, Opening{"QOR3", 1, 2, 0},
                                           Opening{"QOR2", 0.001, 3, 3}, Opening{"QOR2", 0.001, 1, 1},
                                           Opening{"QOR2", 0.001, -5, 0}, Opening{"QOR2", 0.001, 9, 0}));

class SealedCaseCharOpened : public test::ReportFixture {};

TEST_F(SealedCaseCharOpened, AFileSavedOnTheChartOpensOnTheFirstPageWithItsPoints)
{
    ASSERT_EQ(LoadCalculation(doc, File("QOR4", Block(1, 3)), prompts, "case.qor"), LoadOutcome::Loaded);
    view.ViewMode = kReportMode;
    RunPendingCompute(view, prompts);
    DrawPage();
    EXPECT_TRUE(Drawn("Страница: 1"));
    EXPECT_TRUE(Drawn("1) Температура корпуса"));
    // The stored 18.5 remains until stage 1 computes and stores its own point.
    EXPECT_EQ(doc.In<SealedCaseCharInput>().CharacteristicPoints[0].P, 18.5); // until stage 1 computes its own
}

TEST_F(SealedCaseCharOpened, AVersionTwoFileSavedOnTheChartShowsItAgain)
{
    ASSERT_EQ(LoadCalculation(doc, File("QOR2", Block(0.001, 3)), prompts, "case.qor"), LoadOutcome::Loaded);
    RunPendingCompute(view, prompts);
    DrawPage();
    EXPECT_TRUE(Drawn("Страница: 4"));
    EXPECT_TRUE(Drawn("Первый расчет :"));
    // Opening at stage 3 recomputes that stage, so slot 2 takes the computed 56.301173 in place of
    // the stored 41.5.
    EXPECT_NEAR(doc.In<SealedCaseCharInput>().CharacteristicPoints[2].P, 56.301173, 1e-6); // the fourth step again
}

TEST(SealedCaseCharFile, AShortBlockIsDamagedAndChangesNothing)
{
    const Bytes whole = File("QOR4", Block(1, 3));
    CQORDoc doc;
    doc.In<SealedCaseCharInput>().TemperatureStep = 7;
    test::ScriptedPrompts prompts;
    // Cutting 8 bytes off the end leaves the block short, so the load reports Damaged. The earlier
    // step of 7 stays, and the practice code reads −1.
    EXPECT_EQ(LoadCalculation(doc, Bytes(whole.begin(), whole.end() - 8), prompts, "case.qor"), LoadOutcome::Damaged);
    EXPECT_EQ(doc.In<SealedCaseCharInput>().TemperatureStep, 7);
    EXPECT_EQ(CodeNumber(doc.PracticeType), -1);
}

} // namespace
} // namespace qor

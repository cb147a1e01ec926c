/*
 * Checks the forced-ventilation calculation from several sides: the numbers of the worked example,
 * where each text lands on the three report pages, page turning with Continue, heat-balance and
 * warming checks, inputs that make no physical sense, the field domains, and the stored file block
 * including blocks tagged QOR2 and QOR3. The ForcedVentilation fixture registers every picture
 * size and loads the example. Tests then set doc.Stage or inputs, call ComputeAndDraw from the
 * base fixture, and read the results through r and the items recorded on surface. The
 * parameterised suites reuse the example and vary one input at a time.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/document_fields.h"
#include "document/practice_registry.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "report/continue_command.h"
#include "support/air_row.h"
#include "support/report_fixture.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

constexpr PracticeCode kCode = kForcedVentilationCode;

// The bitmaps of the three pages, at the sizes the layout was made for.
const std::pair<int, std::pair<int, int>> kBitmapSizes[] = {
    {251, {198, 23}}, {265, {181, 26}}, {248, {129, 45}}, {230, {101, 26}}, {229, {130, 24}}, {211, {174, 23}},
    {208, {128, 22}}, {254, {252, 24}}, {257, {198, 23}}, {181, {172, 52}}, {269, {130, 21}}, {219, {207, 52}},
    {182, {258, 52}}, {214, {174, 52}}, {173, {237, 71}}, {296, {162, 19}}, {286, {168, 21}}, {294, {188, 48}},
    {279, {109, 20}}, {274, {114, 21}}, {277, {178, 20}}, {218, {185, 53}}, {213, {131, 44}}, {295, {92, 23}},
    {284, {97, 24}},  {293, {144, 45}}, {278, {105, 23}}, {273, {110, 23}}, {276, {135, 25}}, {275, {109, 24}},
    {232, {23, 20}}, {236, {20, 20}}};

// Fixture for one report. Each bitmap a page draws is registered with its width and height, so the
// x and y values the tests expect follow from those sizes. The air table picture is 560 by 60.
class ForcedVentilation : public test::ReportFixture {
protected:
    ForcedVentilation()
    {
        // Each picture is registered under the decimal string of its number, which is also the
        // text a drawn bitmap item carries.
        for (const auto& [number, size] : kBitmapSizes)
            pictures.Add(std::to_string(number), size.first, size.second);
        pictures.Add("FP_VOZDUX.bmp", 560, 60);
        doc.PracticeType = kCode;
        // The example has tIn = 20, tc = 25, G = 0.025 and P = 150, the values the older-file test
        // writes back.
        doc.In<ForcedVentilationInput>() = ForcedVentilationExample();
    }

    // Turns to the next page the way the report command does, answering any prompt from the
    // fixture's scripted prompts.
    void Continue() { ContinueCalculation(view, prompts); }

    // Counts items whose text is "236" and whose colour is the dimension colour, so the result
    // tells how many of those marks the current page drew.
    std::size_t CelsiusMarks() const
    {
        return static_cast<std::size_t>(std::ranges::count_if(surface.Items(), [&](const DrawnItem& item) {
            return item.text == "236" && item.colour == view.Colours.DimensionColour;
        }));
    }

    // Keeps drawing order and takes only items of kind "text" in the answer colour, so a compared
    // list checks the values, their six-decimal formatting and their order.
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> texts;
        for (const DrawnItem& item : surface.Items())
            if (item.kind == "text" && item.colour == view.Colours.AnswerColour)
                texts.push_back(item.text);
        return texts;
    }

    // Each failure message is tagged with the text, so a wrong position is reported against the
    // item that moved.
    void ExpectAt(const std::string& text, int x, int y, ColorRef colour) const
    {
        const DrawnItem item = Find(text);
        EXPECT_EQ(item.x, x) << text;
        EXPECT_EQ(item.y, y) << text;
        EXPECT_EQ(item.colour, colour) << text;
    }

    // r follows view.Results, so a test that needs earlier numbers after another ComputeAndDraw
    // copies r first, as warmer and smaller do.
    const ForcedVentilationResults& r = view.Results.Of<ForcedVentilationResults>();
};

TEST_F(ForcedVentilation, WorkedExampleWithTheTwentyDegreeAirRow)
{
    ComputeAndDraw();
    // The air row at 20 matches the inlet air of 20 °C. thetaIn below is 20 − 25 = −5, and tZ is
    // the medium's 25 plus the 28.104723 overheat shown on page 2.
    EXPECT_EQ(r.AirRow.t, 20);
    EXPECT_NEAR(r.SD, 0.183783, 1e-6); // m·(π·d·h + π·d²/4)
    EXPECT_NEAR(r.SPL, 0.0158628, 1e-7);
    EXPECT_NEAR(r.SZV, 0.399292, 1e-6);
    EXPECT_NEAR(r.l, 0.0471239, 1e-7);
    EXPECT_NEAR(r.VZAN, 0.00127235, 1e-8);
    EXPECT_NEAR(r.KZ, 0.0891, 1e-4);
    EXPECT_NEAR(r.FAP, 0.0590847, 1e-7);
    EXPECT_NEAR(r.SIZL, 0.1874, 1e-12); // 2·[l1·l2 + (2·h_д + δ_ш)·(l1 + l2)]
    EXPECT_NEAR(r.SK, 0.3686, 1e-12);
    // The zone's convection with ν of the row: about 15 W/(m²·K).
    EXPECT_NEAR(r.alphaZV, 15.270754, 1e-6);
    EXPECT_NEAR(r.thetaIn, -5, 1e-12); // the inlet air is 5 K below the medium
    EXPECT_NEAR(r.tZ, 53.104723, 1e-6);
    EXPECT_NEAR(r.tK, 24.716051, 1e-6);
    EXPECT_NEAR(r.tOut, 26.037679, 1e-6);
    EXPECT_NEAR(r.FKSa, 0.0152, 1e-12);
    EXPECT_NEAR(r.thetaKa, 2.28, 1e-12);
    EXPECT_NEAR(r.tKa, 27.28, 1e-12);
    EXPECT_NEAR(r.tZa, 51.400286, 1e-6);
    EXPECT_NEAR(r.thetaVa, 2.848727, 1e-6);
    EXPECT_NEAR(r.tOuta, 30.697453, 1e-6);
    // A row exactly at the inlet temperature exists, so no search notice is asked.
    EXPECT_TRUE(prompts.Asked(kSearchNoticeQuestion).empty());
}

TEST_F(ForcedVentilation, FirstPageHasTheGeometryWithUnits)
{
    ComputeAndDraw();
    const ColourRoles& c = view.Colours;
    ExpectAt("РАСЧЕТ ТЕМПЕРАТУРЫ НАГРЕТОЙ ЗОНЫ, КОРПУСА И ВОЗДУХА ВЫХОДЯЩЕГО ИЗ РАДИОЭЛЕКТРОННОГО", 30, 0,
             c.HeadingColour);
    ExpectAt("АППАРАТА ПРИ ЕГО ОБЩЕЙ ПРИНУДИТЕЛЬНОЙ ВЕНТИЛЯЦИИ", 150, 16, c.HeadingColour);
    ExpectAt("(Расчет геометрических параметров.)", 220, 48, c.CommentColour);
    ExpectAt("1) Площадь теплоотдающих поверхностей деталей", 0, 80, c.CommentColour);
    // Bitmap "251" is 198 wide and sits at x = 10, so its answer starts at 10 + 198 = 208. The
    // unit "232" comes after a 128-wide room for the number: 198 + 128 + 10 = 336.
    ExpectAt("251", 10, 96, c.FormulaColour);
    ExpectAt("0.183783", 208, 99, c.AnswerColour);
    ExpectAt("232", 198 + 128 + 10, 96, c.DimensionColour);
    // Step 3: one bitmap, both compartments on its second line, a unit for each.
    ExpectAt("3) Площадь теплоотдающей поверхности нагретой зоны в одном и обоих отсеках", 0, 161, c.CommentColour);
    ExpectAt("0.199646", 139, 182, c.AnswerColour);
    ExpectAt("0.399292", 129, 202, c.AnswerColour);
    ExpectAt("4) Средний определяющий размер", 0, 222, c.CommentColour);
    // Bitmap "230" is 101 wide, so the metre unit lands at 101 + 128 + 10 = 239.
    ExpectAt("м", 101 + 128 + 10, 238, c.DimensionColour);
    // Page 1 draws ten answers. 0.053820 is drawn without being checked against a field of r
    // above.
    EXPECT_EQ(Answers(), (std::vector<std::string>{"0.183783", "0.015863", "0.199646", "0.399292", "0.047124", "0.089100",
                                                   "0.059085", "0.053820", "0.187400", "0.368600"}));
    EXPECT_EQ(Find("Страница: 1").x, 635);
}

TEST_F(ForcedVentilation, SecondPageHasTheDetailedRegime)
{
    // Setting Stage directly draws the second page without going through Continue.
    doc.Stage = 1;
    ComputeAndDraw();
    const ColourRoles& c = view.Colours;
    ExpectAt("(Расчет физических параметров.)", 220, 48, c.CommentColour);
    ExpectAt("1) Коэффициент конвективного теплообмена нагретой зоны", 0, 80, c.CommentColour);
    ExpectAt("15.270754", 182, 96 + 19, c.AnswerColour);
    // The three coefficients after "3)" follow each other without captions.
    const int fzs = 96 + 52 + 16 + 21 + 16;
    ExpectAt("219", 10, fzs, c.FormulaColour);
    ExpectAt("182", 10, fzs + 52, c.FormulaColour);
    ExpectAt("214", 10, fzs + 104, c.FormulaColour);
    // The three 52-high bitmaps stack at 52-pixel steps. Bitmap "173" is 71 high, so the next
    // caption is at 156 + 71 = 227 below fzs.
    ExpectAt("173", 10, fzs + 156, c.FormulaColour);
    ExpectAt("4) Перегрев :", 0, fzs + 227, c.CommentColour);
    ExpectAt("Зоны", 0, fzs + 243, c.CommentColour);
    // 28.104723 is the zone overheat, tZ − tc = 53.104723 − 25.
    ExpectAt("28.104723", 172, fzs + 259, c.AnswerColour);
    EXPECT_EQ(Answers(), (std::vector<std::string>{"15.270754", "6.097490", "0.190845", "1.342134", "0.001587",
                                                   "0.104393", "28.104723", "-0.283949", "-1.981161", "53.104723",
                                                   "24.716051", "26.037679"}));
    // The "232" unit belongs to page 1 and must not be drawn here.
    EXPECT_FALSE(Drawn("232"));
    EXPECT_EQ(CelsiusMarks(), 3u); // after the zone, the case and the outlet air
    EXPECT_TRUE(Drawn("Страница: 2"));
}

TEST_F(ForcedVentilation, ThirdPageHasTheApproximateRegimeAndTheAirRow)
{
    doc.Stage = 2;
    ComputeAndDraw();
    ExpectAt("(Приближенная оценка теплового режима.)", 220, 48, view.Colours.CommentColour);
    EXPECT_EQ(CelsiusMarks(), 4u); // the zone, the case, the outlet and the mean air
    EXPECT_EQ(Answers(), (std::vector<std::string>{"0.176002", "0.015200", "26.400286", "2.280000", "2.848727",
                                                   "51.400286", "27.280000", "30.697453", "27.848727"}));
    // The caption sits 16 pixels above the table picture. The row for 20 °C is drawn in black at
    // table.y + 39, with each column at a fixed x.
    const DrawnItem table = Find("FP_VOZDUX.bmp");
    EXPECT_EQ(table.x, 0);
    const DrawnItem caption = Find("Физические параметры сухого воздуха при H=760 мм.рт.ст. (Таблица 2)");
    EXPECT_EQ(caption.x, 10);
    EXPECT_EQ(caption.y, table.y - 16);
    for (const auto& [text, x] : std::vector<std::pair<std::string, int>>{
             {"20", 20}, {"1.205000", 70}, {"1000", 170}, {"0.025900", 250}, {"1.506000E-05", 340}, {"0.703000", 460}})
        ExpectAt(text, x, table.y + 39, kBlack);
    EXPECT_TRUE(Drawn("Страница: 3"));
}

TEST_F(ForcedVentilation, ContinuingTurnsThePagesAndTheThirdReturnsToTheFirstWithoutRecomputing)
{
    ComputeAndDraw();
    const std::vector<std::string> first = Answers();
    // Only a staged practice turns pages, so the loop below depends on this flag.
    ASSERT_TRUE(FindPractice(kCode)->staged);
    // Pages cycle 1, 2, then back to 0, and no step asks for a recomputation.
    for (const int expected : {1, 2, 0}) {
        Continue();
        EXPECT_EQ(doc.Stage, expected);
        EXPECT_EQ(doc.RecomputeNeeded, 0);
    }
    // The input changes but only DrawPage runs, so the first page must still show the stored
    // answers.
    doc.In<ForcedVentilationInput>().P = 1; // not recomputed: the pages keep the numbers of the computation
    DrawPage();
    EXPECT_EQ(Answers(), first);
    EXPECT_TRUE(Drawn("Страница: 1"));
}

// What the air carries off and what the case gives to the medium (σ_КС = 9·S_К) make up P.
TEST_F(ForcedVentilation, TheAirAndTheCaseCarryOffThePower)
{
    ComputeAndDraw();
    // Worked: 9 × 0.3686 = 3.3174 W/K times thetaK = −0.283949 gives about −0.942 W. The air, with
    // cp = 1000 and G = 0.025, carries 25 W/K × 6.037679 K ≈ 150.942 W, so the sum is 150 W.
    const double caseToMedium = 9 * r.SK;
    const double carried = r.AirRow.cp * doc.In<ForcedVentilationInput>().G;
    EXPECT_NEAR(caseToMedium * r.thetaK + carried * (r.tOut - doc.In<ForcedVentilationInput>().tIn), 150, 1e-9);
    EXPECT_NEAR(caseToMedium * r.thetaKa + carried * (r.tOuta - doc.In<ForcedVentilationInput>().tc), 150, 1e-9);
    // Worked: 26.037679 − 20 = 6.037679 = 2 × (−1.981161 − (−5)), so thetaV is halfway between the
    // inlet and outlet overheats.
    EXPECT_NEAR(r.tOut - doc.In<ForcedVentilationInput>().tIn, 2 * (r.thetaV - r.thetaIn), 1e-12); // θ_В is the mean
}

struct Flow {
    double tIn; // °C, the medium is at 25 °C
    double G;   // kg/s
};

class ForcedVentilationFlow : public ::testing::TestWithParam<Flow> {};

// More power warms the zone, the case and the air; no power (which the pages do not take, the
// formulas do) leaves air that came in at the medium's temperature as it came; air no warmer
// than the medium only warms on its way.
TEST_P(ForcedVentilationFlow, MorePowerWarmsEverything)
{
    ForcedVentilationInput in = ForcedVentilationExample();
    in.tIn = GetParam().tIn;
    in.G = GetParam().G;
    ForcedVentilationResults previous;
    // P starts at 0, so the default-constructed previous is never compared. Each later P is
    // checked against the one before it.
    for (const double P : {0.0, 10.0, 50.0, 150.0, 400.0}) {
        in.P = P;
        const ForcedVentilationResults r = ComputeForcedVentilationResults(in, test::AirRowAtOrAbove(in.tIn));
        // The outlet air is never below the inlet air, and the approximate outlet air is never
        // below the medium, whatever the power.
        EXPECT_GE(r.tOut, in.tIn) << "P = " << P;
        EXPECT_GE(r.tOuta, in.tc) << "P = " << P;
        if (P > 0) {
            for (const auto& [now, before] : {std::pair{r.tZ, previous.tZ}, {r.tK, previous.tK}, {r.tOut, previous.tOut},
                                              {r.tZa, previous.tZa}, {r.tKa, previous.tKa}, {r.tOuta, previous.tOuta}})
                EXPECT_GT(now, before) << "P = " << P;
        } else {
            EXPECT_NEAR(r.tOuta, in.tc, 1e-12);
            // Only when the inlet air is at the medium's temperature does zero power leave the
            // outlet air and the case exactly at their start temperatures.
            if (in.tIn == in.tc) {
                EXPECT_NEAR(r.tOut, in.tIn, 1e-12);
                EXPECT_NEAR(r.tK, in.tc, 1e-12);
            }
        }
        previous = r;
    }
}

INSTANTIATE_TEST_SUITE_P(InletsAndFlows, ForcedVentilationFlow,
                         ::testing::Values(Flow{25, 0.025}, Flow{20, 0.025}, Flow{10, 0.005}, Flow{25, 0.1},
                                           Flow{15, 0.05}));

TEST_F(ForcedVentilation, ColderInletAirCoolsTheCase)
{
    ComputeAndDraw();
    const ForcedVentilationResults warmer = r;
    doc.In<ForcedVentilationInput>().tIn = 10;
    ComputeAndDraw();
    EXPECT_LT(r.tK, warmer.tK);
    EXPECT_LT(r.tZ, warmer.tZ);
    EXPECT_LT(r.tOut, warmer.tOut);
}

TEST_F(ForcedVentilation, NoPartsLeaveTheWholeChassisFree)
{
    // With no parts the part surface SD is 0 and KZ is 0. SPL becomes the whole chassis l1 × l2 =
    // 0.15 m × 0.2 m = 0.03 m².
    doc.In<ForcedVentilationInput>().m = 0;
    ComputeAndDraw();
    EXPECT_EQ(r.SD, 0);
    EXPECT_NEAR(r.SPL, 0.03, 1e-15);
    EXPECT_EQ(r.KZ, 0);
}

TEST_F(ForcedVentilation, InletAboveTheAirTableTakesItsLastRowAfterTheNotice)
{
    // 150 °C is above the table's last row of 140, so the search notice is asked exactly once and
    // the last row is used.
    doc.In<ForcedVentilationInput>().tIn = 150;
    ComputeAndDraw();
    EXPECT_EQ(r.AirRow.t, 140);
    ASSERT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 1u);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion)[0].shown[2], 0);
}

// Inputs with no physical meaning still give every page all its numbers, whatever they are.
class DegenerateForcedVentilation : public ForcedVentilation,
                                    public ::testing::WithParamInterface<ForcedVentilationInput> {};

TEST_P(DegenerateForcedVentilation, DrawsEveryNumberOfEveryPage)
{
    doc.In<ForcedVentilationInput>() = GetParam();
    ComputeAndDraw();
    // 10, 12 and 9 are the answer counts of pages 1, 2 and 3 in the example tests. Each Continue
    // followed by DrawPage moves to the next page before the next count is checked.
    for (const std::size_t count : {10u, 12u, 9u}) {
        EXPECT_EQ(Answers().size(), count) << "page " << doc.Stage + 1;
        Continue();
        DrawPage();
    }
}

// Zeroes one double field of the example, chosen by a pointer to member, so each parameter differs
// from the example in that field only.
ForcedVentilationInput Without(double ForcedVentilationInput::*field)
{
    ForcedVentilationInput in = ForcedVentilationExample();
    in.*field = 0;
    return in;
}

ForcedVentilationInput WithoutParts()
{
    ForcedVentilationInput in = ForcedVentilationExample();
    in.m = 0;
    in.d = 0;
    return in;
}

// Parameters: an all-default input, no parts, zero flow, zero l1, zero h, and a brace list mixing
// ±1e308, 1e-308, zeros and a NaN in its positional fields.
INSTANTIATE_TEST_SUITE_P(Inputs, DegenerateForcedVentilation,
                         ::testing::Values(ForcedVentilationInput{}, WithoutParts(), Without(&ForcedVentilationInput::G),
                                           Without(&ForcedVentilationInput::l1),
                                           Without(&ForcedVentilationInput::h),
                                           ForcedVentilationInput{1e308, 1e308, 1e308, -1e308, 0, 1e308, 0, -2147483647,
                                                                  1e308, 1e308, std::nan(""), 1e-308, 1e308, 0,
                                                                  -1e308}));

TEST(ForcedVentilationFields, HoldEveryNumberAndTheExampleLiesInThem)
{
    CQORDoc doc;
    doc.In<ForcedVentilationInput>() = ForcedVentilationExample();
    const std::vector<DocumentField> fields = DocumentFieldsOf(kCode);
    EXPECT_EQ(fields.size(), 14u);
    for (const DocumentField& field : fields)
        EXPECT_TRUE(InDomain(field.info.domain, field.value(doc))) << field.info.name;
    // A part count of zero must pass its domain check too, matching the no-parts test above.
    EXPECT_TRUE(InDomain(kPartCountField.domain, 0)); // a chassis without parts is still a calculation
}

// The file block: the case, the part count, the parts and the air, the page, the medium.
TEST(ForcedVentilationFile, BlockIsTheFieldsThenThePageThenTheAmbientTemperature)
{
    CQORDoc doc;
    doc.PracticeType = kCode;
    doc.In<ForcedVentilationInput>() = ForcedVentilationExample();
    doc.Stage = 1;
    const Bytes bytes = StoreCalculation(doc);
    // 5 text bytes (length 4 and "QOR4"), a 4-byte code, 7 doubles, the int m, 6 doubles, the page
    // int and the tc double: 129 bytes. So m is at 65, the page at 117 and tc at 121.
    ASSERT_EQ(bytes.size(), 5 + 4 + 7 * 8 + 4 + 6 * 8 + 4 + 8u);
    const auto at = [&](std::size_t offset, std::size_t count) {
        return Bytes(bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset + count));
    };
    EXPECT_EQ(at(0, 9), (Bytes{4, 'Q', 'O', 'R', '4', 7, 0, 0, 0}));
    EXPECT_EQ(at(9, 8), (Bytes{0, 0, 0, 0, 0, 0x40, 0x65, 0x40}));  // L1 = 170
    // Offset 57 = 9 + 6 × 8, the seventh double of the first run.
    EXPECT_EQ(at(57, 8), (Bytes{0, 0, 0, 0, 0, 0, 0xE8, 0x3F}));    // ε = 0.75
    EXPECT_EQ(at(65, 4), (Bytes{20, 0, 0, 0}));                     // m
    EXPECT_EQ(at(69, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x3E, 0x40}));    // d = 30
    // Offset 109 = 69 + 5 × 8, the last double of the second run.
    EXPECT_EQ(at(109, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x69, 0x40}));   // l2 = 200
    EXPECT_EQ(at(117, 4), (Bytes{1, 0, 0, 0}));                     // the page
    EXPECT_EQ(at(121, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x39, 0x40}));   // t_c = 25
}

TEST(ForcedVentilationFile, OpensOnThePageItWasSavedOn)
{
    CQORDoc saved;
    saved.PracticeType = kCode;
    saved.In<ForcedVentilationInput>() = ForcedVentilationExample();
    saved.Stage = 1;
    CQORDoc opened;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(opened, StoreCalculation(saved), prompts, "p8.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(opened.Stage, 1);
    EXPECT_EQ(opened.In<ForcedVentilationInput>().m, 20);
    EXPECT_EQ(opened.In<ForcedVentilationInput>().tc, 25);
    // Storing the opened document gives back the saved bytes, so every field and the page survive
    // a round trip.
    EXPECT_EQ(StoreCalculation(opened), StoreCalculation(saved));
}

struct OlderBlock {
    const char* tag;
    double lengthScale;
    int storedStage;
    int openedStage;
};

class ForcedVentilationOlderFile : public ::testing::TestWithParam<OlderBlock> {};

// Version-2 files held lengths in metres; every version keeps the page, a page the report
// does not have opens the first.
TEST_P(ForcedVentilationOlderFile, ConvertsLengthsAndKeepsThePage)
{
    // For QOR2 blocks s = 1/1000, so 170 is written as 0.17 and the loader must scale it back. tc,
    // P, eps, tIn and G are written unscaled in every case.
    const double s = 1 / GetParam().lengthScale;
    ArchiveWriter out;
    out.WriteText(GetParam().tag);
    out.WriteInt(CodeNumber(kCode));
    for (double value : {170 * s, 240 * s, 350 * s, 0.4 * s, 2 * s, 150.0, 0.75})
        out.WriteDouble(value);
    out.WriteInt(20);
    for (double value : {30 * s, 90 * s, 20.0, 0.025, 150 * s, 200 * s})
        out.WriteDouble(value);
    // The stored page goes through the loader's check. In the cases below, 2 and 1 open as stored,
    // while 3, −1 and 2147483647 open the first page.
    out.WriteInt(GetParam().storedStage);
    out.WriteDouble(25);
    CQORDoc doc;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(doc, out.Data(), prompts, "old.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(doc.PracticeType, kCode);
    EXPECT_EQ(doc.Stage, GetParam().openedStage);
    const ForcedVentilationInput& f = doc.In<ForcedVentilationInput>();
    const ForcedVentilationInput e = ForcedVentilationExample();
    // The tolerance is relative, 1e-12 of each expected value, so scaled lengths may differ only
    // by rounding.
    for (const auto& [loaded, expected] : std::vector<std::pair<double, double>>{
             {f.L1, e.L1}, {f.L2, e.L2}, {f.h, e.h}, {f.delta, e.delta}, {f.deltaSh, e.deltaSh}, {f.P, e.P},
             {f.eps, e.eps}, {f.d, e.d}, {f.hd, e.hd}, {f.tIn, e.tIn}, {f.G, e.G}, {f.l1, e.l1}, {f.l2, e.l2},
             {f.tc, e.tc}})
        EXPECT_NEAR(loaded, expected, 1e-12 * std::abs(expected));
    EXPECT_EQ(f.m, 20);
}

INSTANTIATE_TEST_SUITE_P(Versions, ForcedVentilationOlderFile,
                         ::testing::Values(OlderBlock{"QOR2", 1000, 2, 2}, OlderBlock{"QOR3", 1, 1, 1},
                                           OlderBlock{"QOR4", 1, 3, 0}, OlderBlock{"QOR3", 1, -1, 0},
                                           OlderBlock{"QOR2", 1000, 2147483647, 0}));

} // namespace
} // namespace qor

/*
 * Checks the perforated-case calculation, a single-page report: the worked example's numbers,
 * where each step, answer and unit is drawn, the effect of hole area and power, and an independent
 * heat-network solution the overheats must satisfy. It also covers inputs that make no physical
 * sense, the field domains, and the twelve-double file block including QOR2 blocks stored in
 * metres and square metres. The PerforatedCase fixture registers the bitmap sizes and loads the
 * example. Tests then change inputs, call ComputeAndDraw and read results through r and the
 * recorded surface.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/document_fields.h"
#include "document/practice_registry.h"
#include "practices/perforated_case/perforated_case.h"
#include "support/report_fixture.h"

#include <cmath>
#include <tuple>

namespace qor {
namespace {

constexpr PracticeCode kCode = kPerforatedCaseCode;

// Each picture number is paired with its width and height. Expected x positions below are derived
// from these widths.
const std::pair<int, std::pair<int, int>> kBitmapSizes[] = {
    {258, {210, 20}}, {268, {197, 24}}, {270, {226, 43}}, {209, {129, 31}},  {212, {180, 33}},
    {221, {114, 45}}, {244, {355, 51}}, {303, {94, 20}},  {220, {381, 108}}, {215, {382, 107}},
    {242, {101, 22}}, {241, {99, 21}},  {297, {115, 22}}, {287, {115, 24}},  {232, {23, 20}},
    {236, {20, 20}}};

class PerforatedCase : public test::ReportFixture {
protected:
    PerforatedCase()
    {
        for (const auto& [number, size] : kBitmapSizes)
            pictures.Add(std::to_string(number), size.first, size.second);
        doc.PracticeType = kCode;
        doc.In<PerforatedCaseInput>() = PerforatedCaseExample();
    }

    void ExpectAt(const std::string& text, int x, int y, ColorRef colour) const
    {
        const DrawnItem item = Find(text);
        EXPECT_EQ(item.x, x) << text;
        EXPECT_EQ(item.y, y) << text;
        EXPECT_EQ(item.colour, colour) << text;
    }

    // Counts every drawn item in the answer colour, of any kind, so one extra or missing number
    // changes the count.
    std::size_t AnswerCount() const
    {
        return static_cast<std::size_t>(std::ranges::count(surface.Items(), view.Colours.AnswerColour, &DrawnItem::colour));
    }

    // A reference into view.Results, so tests copy it (smaller) before computing again when they
    // need the earlier numbers.
    const PerforatedCaseResults& r = view.Results.Of<PerforatedCaseResults>();
};

TEST_F(PerforatedCase, WorkedExampleWithTheTwentyDegreeAirRow)
{
    // Worked: W = cp × G = 1000 × 0.00333653 = 3.33653 W/K. tZ = tc + thetaZ = 20 + 20.792549, and
    // tK = 20 + 3.648081.
    ComputeAndDraw();
    EXPECT_EQ(r.AirRow.t, 20);
    EXPECT_EQ(r.AirRow.cp, 1000);
    EXPECT_NEAR(r.FIn, 0.0075, 1e-15);
    EXPECT_NEAR(r.FOut, 0.0075, 1e-15);
    EXPECT_NEAR(r.SK, 0.48, 1e-12);
    EXPECT_NEAR(r.SZ, 0.235, 1e-12);
    EXPECT_NEAR(r.SZL, 0.153640, 1e-6);
    EXPECT_NEAR(r.Fap, 0.087025, 1e-12);
    EXPECT_NEAR(r.F, 0.0609175, 1e-12);
    EXPECT_NEAR(r.R, 49843.552194, 1e-6);
    EXPECT_NEAR(r.G, 0.00333653, 1e-8);
    EXPECT_NEAR(r.W, 3.336530, 1e-6);
    EXPECT_NEAR(r.FZS, 0.519814, 1e-6);
    EXPECT_NEAR(r.FKS, 0.091202, 1e-6);
    EXPECT_NEAR(r.thetaZ, 20.792549, 1e-6);
    EXPECT_NEAR(r.thetaK, 3.648081, 1e-6);
    EXPECT_NEAR(r.tZ, 40.792549, 1e-6);
    EXPECT_NEAR(r.tK, 23.648081, 1e-6);
    // Not staged, so the whole calculation is on one page.
    EXPECT_FALSE(FindPractice(kCode)->staged);
}

TEST_F(PerforatedCase, PageDrawsEveryStepWithItsNumberAndUnit)
{
    ComputeAndDraw();
    const ColourRoles& c = view.Colours;
    ExpectAt("РАСЧЕТ СРЕДНЕ ПОВЕРХНОСТНЫХ ТЕМПЕРАТУР НАГРЕТОЙ ЗОНЫ И КОРПУСА С ПЕРФОРИРОВАННЫМ", 30, 0, c.HeadingColour);
    ExpectAt("КОРПУСОМ И ГОРИЗОНТАЛЬНО ОРИЕНТИРОВАННЫМ ШАССИ В УСЛОВИЯХ ЕСТЕСТВЕННОЙ КОНВЕКЦИИ.", 30, 16,
             c.HeadingColour);
    ExpectAt("1) Площадь поверхности корпуса", 0, 48, c.CommentColour);
    ExpectAt("258", 10, 64, c.FormulaColour);
    ExpectAt("244", 10, 340, c.FormulaColour);
    ExpectAt("Средне поверхностный перегрев :", 0, 674, c.CommentColour);
    ExpectAt("10) нагретой зоны", 0, 690, c.CommentColour);
    ExpectAt("Средне поверхностная температура :", 0, 765, c.CommentColour);
    // Each answer starts right after its bitmap. For example, "0.480000" is at 10 + 210 = 220 next
    // to bitmap "258".
    for (const auto& [text, x, y] : std::vector<std::tuple<std::string, int, int>>{
             {"0.480000", 220, 64},      {"0.235000", 207, 105},     {"0.153640", 236, 152},
             {"0.060917", 139, 204},     {"0.087025", 190, 255},     {"0.003337", 124, 310},
             {"49843.552194", 365, 355}, {"3.336530", 104, 407},     {"0.519814", 391, 488},
             {"0.091202", 392, 612},     {"20.792549", 111, 708},    {"3.648081", 109, 746},
             {"40.792549", 125, 800},    {"23.648081", 125, 838}})
        ExpectAt(text, x, y, c.AnswerColour);
    EXPECT_EQ(AnswerCount(), 14u);
    // Units after the room kept for the number: four or eight line steps, then their shifts.
    ExpectAt("232", 210 + 64 + 10, 64, c.DimensionColour);
    ExpectAt("кг/с", 114 + 128 + 10, 310, c.DimensionColour);
    ExpectAt("Вт/К", 94 + 128 + 10, 407, c.DimensionColour);
    ExpectAt("К/Вт", 381 + 128 + 10, 488, c.DimensionColour);
    // Bitmap "242" is 101 wide. Beyond the 64 room and 10 margin, this unit takes a further
    // 20-pixel shift.
    ExpectAt("236", 101 + 64 + 10 + 20, 706, c.DimensionColour);
    EXPECT_TRUE(Drawn("Страница: 1"));
}

// Twice the holes: less resistance, more air, a cooler zone and case.
TEST_F(PerforatedCase, LargerHolesLowerTheResistanceAndBothOverheats)
{
    ComputeAndDraw();
    const PerforatedCaseResults smaller = r;
    // Doubling the hole area lowers R from 49843.55 to 13843.55. W rises to 6.331050, which is
    // 1000 × G again.
    doc.In<PerforatedCaseInput>().FHoles *= 2;
    ComputeAndDraw();
    EXPECT_NEAR(r.R, 13843.552194, 1e-6);
    EXPECT_GT(r.G, smaller.G);
    EXPECT_NEAR(r.W, 6.331050, 1e-6);
    EXPECT_NEAR(r.thetaZ, 19.628607, 1e-6);
    EXPECT_NEAR(r.thetaK, 2.986725, 1e-6);
}

// The overheats per watt against the heat balance of the network they stand for: the zone
// gives to the air (6·S_З) and to the case (6·S_ЗЛ), the case to the inner air (6·S_К) and to
// the medium (9·S_К), and the air carries 2·W·ϑ_В off. Solved here by Cramer's rule.
struct Overheats {
    double zone, casing, air;
};

// Builds the conductance matrix of three nodes (zone, case, inner air) and solves it with power
// injected at the zone only. Each unknown is det of m with that column replaced by b, divided by
// det m.
Overheats SolveNetwork(const PerforatedCaseResults& r, double P)
{
    // Conductances in W/K: the surface area times 6 or 9. caseMedium is the only path out to the
    // medium besides the air.
    const double zoneAir = 6 * r.SZ, zoneCase = 6 * r.SZL, caseAir = 6 * r.SK, caseMedium = 9 * r.SK;
    const double m[3][3] = {{zoneAir + zoneCase, -zoneCase, -zoneAir},
                            {-zoneCase, zoneCase + caseAir + caseMedium, -caseAir},
                            {-zoneAir, -caseAir, zoneAir + caseAir + 2 * r.W}};
    const double b[3] = {P, 0, 0};
    const auto det = [](const double (&a)[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double solution[3];
    for (int column = 0; column < 3; ++column) {
        double replaced[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                replaced[i][j] = j == column ? b[i] : m[i][j];
        // det(m) is recomputed for each column. The result is the same each time, and it must not
        // be zero for the solution to be finite.
        solution[column] = det(replaced) / det(m);
    }
    return {solution[0], solution[1], solution[2]};
}

class PerforatedCaseVents : public PerforatedCase, public ::testing::WithParamInterface<double> {};

TEST_P(PerforatedCaseVents, OverheatsSolveTheHeatBalanceAndFallAsTheVentsGrow)
{
    doc.In<PerforatedCaseInput>().FHoles = GetParam();
    ComputeAndDraw();
    const Overheats balance = SolveNetwork(r, doc.In<PerforatedCaseInput>().P);
    // The tolerances are relative to the network solution, so the check holds at every hole area
    // in the list.
    EXPECT_NEAR(r.thetaZ, balance.zone, 1e-9 * balance.zone);
    EXPECT_NEAR(r.thetaK, balance.casing, 1e-9 * balance.casing);
    // The heat that leaves, to the medium through the case plus what the air carries as 2·W·ϑ_В,
    // must equal P.
    EXPECT_NEAR(9 * r.SK * r.thetaK + 2 * r.W * balance.air, doc.In<PerforatedCaseInput>().P, 1e-9);
    const PerforatedCaseResults smaller = r;
    doc.In<PerforatedCaseInput>().FHoles = GetParam() * 1.5;
    ComputeAndDraw();
    EXPECT_LT(r.thetaZ, smaller.thetaZ);
    EXPECT_LT(r.thetaK, smaller.thetaK);
    // This stays at the 1.5× hole area and only doubles P, so tZ and tK must exceed the
    // smaller-hole run despite the larger vents.
    doc.In<PerforatedCaseInput>().P *= 2; // and more power, hotter
    ComputeAndDraw();
    EXPECT_GT(r.tZ, smaller.tZ);
    EXPECT_GT(r.tK, smaller.tK);
}

// Hole areas from 500 to 200000 in the stored units. The example uses 15000.
INSTANTIATE_TEST_SUITE_P(HoleAreas, PerforatedCaseVents, ::testing::Values(500.0, 1500.0, 15000.0, 50000.0, 200000.0));

TEST_F(PerforatedCase, InletAboveTheAirTableTakesItsLastRowAfterTheNotice)
{
    // 141 is above the last table row of 140, so the notice is asked once and that row is used.
    // Here the row follows the medium's temperature tc.
    doc.In<PerforatedCaseInput>().tc = 141;
    ComputeAndDraw();
    EXPECT_EQ(r.AirRow.t, 140);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 1u);
}

class DegeneratePerforatedCase : public PerforatedCase, public ::testing::WithParamInterface<PerforatedCaseInput> {};

TEST_P(DegeneratePerforatedCase, DrawsEveryNumber)
{
    doc.In<PerforatedCaseInput>() = GetParam();
    ComputeAndDraw();
    EXPECT_EQ(AnswerCount(), 14u);
}

PerforatedCaseInput WithoutHoles()
{
    PerforatedCaseInput in = PerforatedCaseExample();
    in.FHoles = 0;
    return in;
}

// Parameters: all-default, no holes, and a positional list with ±1e308, 1e-308, zeros and a NaN.
// All must still draw 14 answers.
INSTANTIATE_TEST_SUITE_P(Inputs, DegeneratePerforatedCase,
                         ::testing::Values(PerforatedCaseInput{}, WithoutHoles(),
                                           PerforatedCaseInput{1e308, -1e308, 1e308, 0, 1e-308, 1e308, -1e308,
                                                               std::nan(""), 1e308, 0, -1e308, 2}));

TEST(PerforatedCaseFields, HoldEveryNumberAndTheExampleLiesInThem)
{
    CQORDoc doc;
    doc.In<PerforatedCaseInput>() = PerforatedCaseExample();
    const std::vector<DocumentField> fields = DocumentFieldsOf(kCode);
    EXPECT_EQ(fields.size(), 12u);
    for (const DocumentField& field : fields)
        EXPECT_TRUE(InDomain(field.info.domain, field.value(doc))) << field.info.name;
}

TEST(PerforatedCaseFile, BlockIsTwelveDoublesInTheirOrder)
{
    CQORDoc doc;
    doc.PracticeType = kCode;
    doc.In<PerforatedCaseInput>() = PerforatedCaseExample();
    const Bytes bytes = StoreCalculation(doc);
    // 5 text bytes, a 4-byte code and 12 doubles: 105 bytes. The double of field k starts at 9 +
    // 8·k.
    ASSERT_EQ(bytes.size(), 5 + 4 + 12 * 8u);
    const auto at = [&](std::size_t offset) {
        return Bytes(bytes.begin() + static_cast<long>(offset), bytes.begin() + static_cast<long>(offset + 8));
    };
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 9), (Bytes{4, 'Q', 'O', 'R', '4', 8, 0, 0, 0}));
    EXPECT_EQ(at(9), (Bytes{0, 0, 0, 0, 0, 0x40, 0x6F, 0x40}));        // L1 = 250
    EXPECT_EQ(at(9 + 3 * 8), (Bytes{0, 0, 0, 0, 0, 0, 0x04, 0x40}));   // δ = 2.5
    EXPECT_EQ(at(9 + 4 * 8), (Bytes{0, 0, 0, 0, 0, 0x6A, 0xD8, 0x40})); // F_Ш = 25000
    EXPECT_EQ(at(9 + 7 * 8), (Bytes{0, 0, 0, 0, 0, 0, 0x34, 0x40}));   // t_c = 20
    EXPECT_EQ(at(9 + 11 * 8), (Bytes{0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xD3, 0x3F})); // K_З = 0.3

    CQORDoc opened;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(opened, bytes, prompts, "p9.qor"), LoadOutcome::Loaded);
    // Loading and storing again must reproduce the same bytes.
    EXPECT_EQ(StoreCalculation(opened), bytes);
}

struct OlderBlock {
    const char* tag;
    double lengthScale;
    double areaScale;
};

class PerforatedCaseOlderFile : public ::testing::TestWithParam<OlderBlock> {};

TEST_P(PerforatedCaseOlderFile, VersionTwoHadMetresAndSquareMetres)
{
    // For QOR2 blocks lengths are written divided by 1000 and areas by 1e6, so 25000 is written as
    // 0.025. P, tc and KZ are unscaled.
    const double s = 1 / GetParam().lengthScale;
    const double a = 1 / GetParam().areaScale;
    ArchiveWriter out;
    out.WriteText(GetParam().tag);
    out.WriteInt(CodeNumber(kCode));
    for (double value : {250 * s, 300 * s, 300 * s, 2.5 * s, 25000 * a, 40.0, 15000 * a, 20.0, 200 * s, 250 * s,
                         150 * s, 0.3})
        out.WriteDouble(value);
    CQORDoc doc;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(doc, out.Data(), prompts, "old.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(doc.PracticeType, kCode);
    const PerforatedCaseInput& f = doc.In<PerforatedCaseInput>();
    const PerforatedCaseInput e = PerforatedCaseExample();
    for (const auto& [loaded, expected] : std::vector<std::pair<double, double>>{
             {f.L1, e.L1}, {f.L2, e.L2}, {f.h, e.h}, {f.delta, e.delta}, {f.FSh, e.FSh}, {f.P, e.P},
             {f.FHoles, e.FHoles}, {f.tc, e.tc}, {f.l1, e.l1}, {f.l2, e.l2}, {f.hZone, e.hZone}, {f.KZ, e.KZ}})
        EXPECT_NEAR(loaded, expected, 1e-12 * std::abs(expected));
}

// QOR3 blocks use scale 1, so their values load unchanged.
INSTANTIATE_TEST_SUITE_P(Versions, PerforatedCaseOlderFile,
                         ::testing::Values(OlderBlock{"QOR2", 1000, 1e6}, OlderBlock{"QOR3", 1, 1}));

} // namespace
} // namespace qor

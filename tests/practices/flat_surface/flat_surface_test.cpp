/*
 * Tests the free-convection heat transfer of a flat surface in air or water. It covers the worked
 * example, the choice between the 1/4- and 1/3-power laws, the table row taken at the determining
 * temperature, the page layout, the range warnings, the check by a second method and the file
 * block. The fixture loads the example; each test sets FlatSurfaceInput, calls ComputeAndDraw and
 * reads results through r and drawn text through Find and Drawn. Several tests compare α with
 * correlations computed in the test itself, within wide tolerances. File tests write blocks by
 * hand or round-trip a stored one under each version.
 */
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/flat_surface/flat_surface.h"
#include "reference/free_convection.h"
#include "report/repaint.h"
#include "support/report_fixture.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qor {
namespace {

class FlatSurface : public test::ReportFixture {
protected:
    FlatSurface()
    {
        doc.PracticeType = kFlatSurfaceCode;
        doc.In<FlatSurfaceInput>() = FlatSurfaceExample();
    }
    // Bound once. Tests that compute again read it afterwards and expect the latest results.
    const FlatSurfaceResults& r = view.Results.Of<FlatSurfaceResults>();
};

TEST_F(FlatSurface, WorkedExampleInAirTakesTheThirdPowerLawAndThe36DegreeRow)
{
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(r.DeltaT, 30);
    EXPECT_NEAR(r.C, 1.68, 1e-12); // 0.84 / H
    // The threshold is c³ = 1.68³ = 4.741632. ΔT 30 is above it, so the 1/3 law applies.
    EXPECT_NEAR(r.LawThreshold, 4.741632, 1e-9);
    EXPECT_FALSE(r.QuarterLaw);
    // The determining temperature is the mean of 50 and 20. The row taken is 36, whose β is
    // 1/(36+273) = 1/309.
    EXPECT_DOUBLE_EQ(r.DeterminingTemperature, 35);
    EXPECT_EQ(r.AirRow.t, 36);
    EXPECT_DOUBLE_EQ(r.AirRow.beta, 1.0 / 309);
    EXPECT_NEAR(r.Ba, 1.849333, 1e-6);
    EXPECT_NEAR(r.AlphaA, 5.746307, 1e-6);
    EXPECT_NEAR(r.S, 0.35, 1e-12);
    // Pa = α·S·ΔT = 5.746307 · 0.35 · 30 = 60.336225, with S = 0.5 · 0.7 m².
    EXPECT_NEAR(r.Pa, 60.336225, 1e-6);

    const ColourRoles& c = view.Colours;
    EXPECT_EQ(Find("ТЕПЛООТДАЧА ПЛОСКОЙ ПОВЕРХНОСТИ.").colour, c.HeadingColour);
    EXPECT_EQ(Find("30").x, 122);
    EXPECT_EQ(Find("4.74163").x, 312);
    EXPECT_TRUE(Drawn("По полученным результатам - теплообмен подчиняется закону - 1/3."));
    EXPECT_TRUE(Drawn("СРЕДА - ВОЗДУХ"));
    EXPECT_FALSE(Drawn("СРЕДА - ВОДА"));
    // The row used, in its columns, and the numbers of the steps.
    const DrawnItem t = Find("36");
    EXPECT_EQ(t.x, 20);
    EXPECT_EQ(t.colour, kBlack);
    for (const auto& [text, x] : std::vector<std::pair<std::string, int>>{
             {"1.142800", 70}, {"1000", 170}, {"0.027240", 250}, {"1.657600E-05", 340}, {"0.699800", 460}}) {
        EXPECT_EQ(Find(text).x, x) << text;
        EXPECT_EQ(Find(text).y, t.y) << text;
    }
    for (const char* value : {"35.000000", "0.003236", "1.849333", "5.746307", "0.350000", "60.336225"})
        EXPECT_EQ(Find(value).colour, c.AnswerColour) << value;
    EXPECT_TRUE(Drawn("3) Для газа"));
    EXPECT_TRUE(Drawn("KOIF_A3.bmp"));
    EXPECT_TRUE(Drawn("5) Для вертикально ориентированной поверхности"));
    EXPECT_FALSE(Drawn("h- высота поверхности = 0.5 м")); // the 1/3 law has no size
    EXPECT_TRUE(Drawn("7) Мощность рассеивания"));
    EXPECT_EQ(Find("Вт").x, 242);
}

TEST_F(FlatSurface, ASurfaceColderThanTheAirTakesHeatInWithTheSameCoefficient)
{
    ComputeAndDraw();
    // Copied before recomputing, because r shows only the latest results.
    const FlatSurfaceResults warm = r;
    // Swapping the surface and medium temperatures keeps the mean and |ΔT|. The row, law and α
    // stay the same, and only the power changes sign.
    std::swap(doc.In<FlatSurfaceInput>().t, doc.In<FlatSurfaceInput>().tc);
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(r.DeltaT, -30);
    EXPECT_EQ(r.QuarterLaw, warm.QuarterLaw);
    EXPECT_DOUBLE_EQ(r.AlphaA, warm.AlphaA);
    EXPECT_DOUBLE_EQ(r.Pa, -warm.Pa);
    EXPECT_TRUE(Drawn("-60.336225"));
    EXPECT_TRUE(Drawn("По полученным результатам - теплообмен подчиняется закону - 1/3."));
}

TEST_F(FlatSurface, WaterUsesItsTableAndNumbersItsStepsFromThree)
{
    // A 0.05 m size gives c = 16.8 and c³ ≈ 4741, far above ΔT 30, so the 1/4 law holds.
    doc.In<FlatSurfaceInput>() = {50, 70, 50, 20, kVertical, "Вода"}; // small enough for the 1/4-power law
    ComputeAndDraw();
    EXPECT_EQ(r.WaterRow.t, 40);
    EXPECT_TRUE(r.QuarterLaw);
    EXPECT_NEAR(r.Aw, 176.036514, 1e-6);
    EXPECT_NEAR(r.AlphaW, 871.245548, 1e-6);
    EXPECT_NEAR(r.Pw, 91.480783, 1e-6);
    EXPECT_TRUE(Drawn("СРЕДА - ВОДА"));
    EXPECT_FALSE(Drawn("СРЕДА - ВОЗДУХ"));
    EXPECT_TRUE(Drawn("4) Для вертикальной поверхности"));
    EXPECT_TRUE(Drawn("h- высота поверхности = 0.05 м"));
    EXPECT_TRUE(Drawn("6) Мощность рассеивания"));
    EXPECT_EQ(Find("3.860000E-04").x, 460); // β has a column for water
    EXPECT_EQ(Find("4.300000").x, 575);
    EXPECT_EQ(Find("FP_VODA.bmp").x, 0);
}

TEST_F(FlatSurface, WaterAboveTheTableTakesTheLastRowAndNoticesOnce)
{
    // The mean (150+90)/2 = 120 lies above the table's last row, 100. That row is taken, and the
    // notice shows 120 once.
    doc.In<FlatSurfaceInput>() = {500, 700, 150, 90, kVertical, "Вода"};
    ComputeAndDraw();
    EXPECT_EQ(r.WaterRow.t, 100);
    ASSERT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 1u);
    EXPECT_DOUBLE_EQ(prompts.Asked(kSearchNoticeQuestion)[0].shown[0], 120);
}

struct Case {
    int orientation;
    double H, L;
    double size;         // m, the determining size
    const char* picture;
    const char* sizeLine; // nullptr: none
};

class FlatSurfaceCase : public FlatSurface, public ::testing::WithParamInterface<Case> {};

// A vertical plate takes its height H even when L is smaller. Both horizontal orientations take
// the smaller side.
TEST_P(FlatSurfaceCase, TheCriterionTakesTheSizeOfItsOrientationsFormula)
{
    const Case& p = GetParam();
    doc.In<FlatSurfaceInput>().Orientation = p.orientation;
    doc.In<FlatSurfaceInput>().H = p.H;
    doc.In<FlatSurfaceInput>().L = p.L;
    ComputeAndDraw();
    EXPECT_NEAR(r.C, 0.84 / p.size, 1e-12);
    EXPECT_TRUE(Drawn(p.picture));
    if (p.sizeLine) {
        EXPECT_TRUE(Drawn(p.sizeLine));
    }
    const bool anySizeLine = std::ranges::any_of(surface.Items(), [](const DrawnItem& item) {
        return item.text.starts_with("h- высота") || item.text.starts_with("L- наименьшая");
    });
    // A size line appears exactly when the case expects one, never with the 1/3-law pictures. A
    // plate facing down takes the 1/4 law even at 0.3 m.
    EXPECT_EQ(anySizeLine, p.sizeLine != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, FlatSurfaceCase,
    ::testing::Values(Case{0, 50, 70, 0.05, "AK_14_VERT.bmp", "h- высота поверхности = 0.05 м"},
                      Case{0, 80, 50, 0.08, "AK_14_VERT.bmp", "h- высота поверхности = 0.08 м"},
                      Case{1, 80, 50, 0.05, "AK_14_GORIZ_V.bmp", "L- наименьшая сторона поверхности = 0.05 м"},
                      Case{2, 50, 80, 0.05, "AK_14_GORIZ_N.bmp", "L- наименьшая сторона поверхности = 0.05 м"},
                      Case{0, 500, 700, 0.5, "AK_13_VERT.bmp", nullptr},
                      Case{1, 500, 300, 0.3, "AK_13_GORIZ_V.bmp", nullptr},
                      Case{2, 300, 500, 0.3, "AK_14_GORIZ_N.bmp", "L- наименьшая сторона поверхности = 0.3 м"}));

TEST_F(FlatSurface, TheQuarterLawHoldsUpToTheThresholdItself)
{
    doc.In<FlatSurfaceInput>().H = 840; // c = 1: c³ = 1 against Δt = 1
    doc.In<FlatSurfaceInput>().t = doc.In<FlatSurfaceInput>().tc + 1;
    ComputeAndDraw();
    EXPECT_TRUE(r.QuarterLaw);
    EXPECT_TRUE(Drawn("KOIF_A2.bmp"));
    // Δt 1.01 exceeds c³ = 1, so the 1/3 law takes over. The threshold value itself belongs to the
    // 1/4 law.
    doc.In<FlatSurfaceInput>().t += 0.01;
    ComputeAndDraw();
    EXPECT_FALSE(r.QuarterLaw);
}

TEST_F(FlatSurface, HeatedSideUpTakesItsFactorOfTheSameLaw)
{
    ComputeAndDraw();
    const double vertical = r.AlphaA;
    doc.In<FlatSurfaceInput>().Orientation = kHorizontalFacingUp;
    ComputeAndDraw();
    EXPECT_NEAR(r.AlphaA, 7.470199, 1e-6);
    // Facing up multiplies the vertical α by 1.3: 5.746307 · 1.3 = 7.470199.
    EXPECT_NEAR(r.AlphaA, 1.3 * vertical, 1e-12);
}

struct FacingDown {
    double H, L, t, tc; // mm, °C
    const char* medium;
};

class FlatSurfaceFacingDown : public FlatSurface, public ::testing::WithParamInterface<FacingDown> {};

// A plate heated from below keeps a laminar layer whatever the criterion says: the 1/4-power law
// times 0.7, and the page names it.
TEST_P(FlatSurfaceFacingDown, TakesTheQuarterPowerLawTimesSevenTenths)
{
    const FacingDown& p = GetParam();
    doc.In<FlatSurfaceInput>() = {p.H, p.L, p.t, p.tc, kHorizontalFacingDown, p.medium};
    ComputeAndDraw();
    const bool water = doc.In<FlatSurfaceInput>().Medium == kMediumWaterText;
    const PropertyRow& row = water ? r.WaterRow : r.AirRow;
    // The head is |t − tc|, so the plate colder than the air still gives a positive head. The size
    // is min(H, L) in metres.
    const double head = std::abs(p.t - p.tc);
    EXPECT_TRUE(r.QuarterLaw);
    EXPECT_NEAR(water ? r.AlphaW : r.AlphaA,
                0.7 * QuarterLawAlpha(QuarterLawFactor(row), head, std::min(p.H, p.L) / 1000), 1e-9);
    EXPECT_TRUE(Drawn("AK_14_GORIZ_N.bmp"));
    EXPECT_TRUE(Drawn("KOIF_A2.bmp"));
    EXPECT_TRUE(Drawn("Нагретой стороной вниз слой остается ламинарным: теплообмен подчиняется закону - 1/4."));
    EXPECT_FALSE(Drawn("По полученным результатам - теплообмен подчиняется закону - 1/3."));
}

// The first plate is the one the criterion alone would put under the 1/3 law.
INSTANTIATE_TEST_SUITE_P(Plates, FlatSurfaceFacingDown,
                         ::testing::Values(FacingDown{614, 493, 104, 38, "Воздух"}, FacingDown{500, 700, 50, 20, "Воздух"},
                                           FacingDown{500, 700, 20, 50, "Воздух"}, FacingDown{500, 700, 50, 20, "Вода"},
                                           FacingDown{50, 80, 50, 20, "Воздух"}));

// The case that took the 1/3 law, α 4.81. The laws of a plate heated from below, with Ra at the
// size area/perimeter, give 3.14 (0.27·Ra^¼) and 2.73 (0.52·Ra^⅕).
TEST_F(FlatSurface, AHotPlateFacingDownIsNearTheLawsOfAPlateHeatedFromBelow)
{
    doc.In<FlatSurfaceInput>() = {614, 493, 104, 38, kHorizontalFacingDown, "Воздух"};
    ComputeAndDraw();
    EXPECT_NEAR(r.AlphaA, 3.721658, 1e-6);
    // The size is area over perimeter: 0.302702 / 2.214 ≈ 0.1367 m. The head is 104 − 38 = 66 K.
    const double l = 0.614 * 0.493 / (2 * (0.614 + 0.493));
    const double ra = GrashofPrandtl(r.AirRow, 66, l);
    // α 3.72 lies within 20 % of 3.14 and within 40 % of 2.73.
    EXPECT_NEAR(r.AlphaA / (0.27 * std::pow(ra, 0.25) * r.AirRow.lambda / l), 1, 0.2);
    EXPECT_NEAR(r.AlphaA / (0.52 * std::pow(ra, 0.2) * r.AirRow.lambda / l), 1, 0.4);
}

struct LawRange {
    FlatSurfaceInput in;
    const char* warning; // nullptr: every range holds
};

// 5.99893E+09 exceeds 10⁹. Both plates that expect this warning have a 0.2 m size and the same
// temperatures, so they share one Gr·Pr.
constexpr const char* kTurbulentWater =
    "Вне области применимости: Gr·Pr = 5.99893E+09 (закон 1/4 степени ламинарного слоя для 1000 ≤ Gr·Pr ≤ 10⁹)";

class FlatSurfaceLawRange : public FlatSurface, public ::testing::WithParamInterface<LawRange> {};

// The criterion (0.84/l)³ was set for air: in water it keeps the 1/4-power law of a laminar
// layer up to Gr·Pr of 10¹⁰ and more, where the layer is turbulent. A plate heated from below
// stays laminar.
TEST_P(FlatSurfaceLawRange, TheQuarterPowerLawIsMarkedWhereTheLayerIsTurbulent)
{
    doc.In<FlatSurfaceInput>() = GetParam().in;
    ComputeAndDraw();
    std::vector<std::string> warnings;
    // Each range left gives one warning line. The list stays empty where every range holds.
    for (const RangeLeft& left : view.Results.RangesLeft)
        warnings.push_back(WarningLine(left));
    EXPECT_EQ(warnings, GetParam().warning ? std::vector<std::string>{GetParam().warning} : std::vector<std::string>{})
        << "Gr·Pr " << r.GrPr;
}

INSTANTIATE_TEST_SUITE_P(
    Plates, FlatSurfaceLawRange,
    ::testing::Values(
        LawRange{{200, 700, 50, 30, kVertical, "Вода"}, kTurbulentWater},
        LawRange{{700, 200, 50, 30, kHorizontalFacingUp, "Вода"}, kTurbulentWater},
        LawRange{{50, 70, 50, 20, kVertical, "Вода"}, nullptr},
        LawRange{{500, 700, 50, 20, kHorizontalFacingDown, "Вода"}, nullptr},
        LawRange{{500, 700, 50, 20, kVertical, "Воздух"}, nullptr},
        LawRange{{614, 493, 104, 38, kHorizontalFacingDown, "Воздух"}, nullptr}));

// Churchill and Chu's correlation for a vertical plate, all Rayleigh numbers.
double ChurchillChu(const PropertyRow& air, double head, double height)
{
    // Ra = g·β·Δt·h³/ν²·Pr, with the row's properties.
    const double Ra = kGravity * air.beta * head * height * height * height / (air.nu * air.nu) * air.Pr;
    const double root = 0.825 + 0.387 * std::pow(Ra, 1.0 / 6) / std::pow(1 + std::pow(0.492 / air.Pr, 9.0 / 16), 8.0 / 27);
    // The bracket is squared for the Nusselt number; multiplied by λ/h it gives α.
    return root * root * air.lambda / height;
}

struct Plate {
    double tc, head, H; // °C, K, mm
};

class FlatSurfaceInAir : public FlatSurface, public ::testing::WithParamInterface<Plate> {};

TEST_P(FlatSurfaceInAir, AlphaOfEitherLawIsNearTheTextbookCorrelation)
{
    const Plate& p = GetParam();
    // With L at 1000 mm, a vertical plate's height H alone sets the size. The surface stands the
    // head above tc.
    doc.In<FlatSurfaceInput>() = {p.H, 1000, p.tc + p.head, p.tc, kVertical, "Воздух"};
    ComputeAndDraw();
    const double textbook = ChurchillChu(r.AirRow, p.head, p.H / 1000);
    // The 1/3 law's constant 0.157 lies highest, 31.5 %, at 1 m and 30 K.
    EXPECT_NEAR(r.AlphaA / textbook, 1, 0.32) << (r.QuarterLaw ? "1/4" : "1/3") << " law, α " << r.AlphaA
                                               << " against " << textbook;
}

INSTANTIATE_TEST_SUITE_P(MeanTemperaturesSizesAndHeads, FlatSurfaceInAir, ::testing::ValuesIn([] {
                             std::vector<Plate> plates;
                             // 4 medium temperatures, 4 heads and 5 heights make 80 plates.
                             for (const double tc : {0.0, 25.0, 50.0, 80.0})
                                 for (const double head : {5.0, 10.0, 20.0, 30.0})
                                     for (const double H : {50.0, 100.0, 200.0, 500.0, 1000.0})
                                         plates.push_back({tc, head, H});
                             return plates;
                         }()));

TEST_F(FlatSurface, AlphaHasNoStepWhereTheLawChanges)
{
    for (const double head : {5.0, 10.0, 30.0, 60.0}) {
        // c = 840/H with H in mm, so c³ = Δt where H = 840/∛Δt. For Δt 10 that is about 390 mm.
        const double switchSize = 840 / std::cbrt(head); // mm, where c³ = Δt
        doc.In<FlatSurfaceInput>() = {switchSize * 0.999, 1000, 20 + head, 20, kVertical, "Воздух"};
        ComputeAndDraw();
        ASSERT_TRUE(r.QuarterLaw);
        const double below = r.AlphaA;
        doc.In<FlatSurfaceInput>().H = switchSize * 1.001;
        ComputeAndDraw();
        ASSERT_FALSE(r.QuarterLaw);
        // Across the switch, α may change by at most 15 %.
        EXPECT_NEAR(r.AlphaA / below, 1, 0.15) << "Δt = " << head;
    }
}

struct SecondMethod {
    FlatSurfaceInput in;
    const char* alphaPicture;
    const char* line; // as the page writes it under α
    bool marked;      // beyond 30 %: in the warning colour and counted
};

class FlatSurfaceSecondMethod : public FlatSurface, public ::testing::WithParamInterface<SecondMethod> {};

// α is checked by the textbook correlation of its orientation with the properties of the same
// row; a difference beyond 30 % is marked and counted with the ranges left.
TEST_P(FlatSurfaceSecondMethod, AlphaIsCheckedUnderItsStep)
{
    const SecondMethod& p = GetParam();
    doc.In<FlatSurfaceInput>() = p.in;
    // Gives the α picture a height, so the check line drawn under it lies strictly lower.
    AddPictures({{p.alphaPicture, 200, 40}});
    ComputeAndDraw();
    const DrawnItem line = Find(p.line);
    EXPECT_EQ(line.colour, p.marked ? view.Colours.WarningColour : view.Colours.CommentColour);
    EXPECT_GT(line.y, Find(p.alphaPicture).y);
    // Water numbers its steps one lower, so its area step is 5 and air's is 6.
    EXPECT_LT(line.y, Find(p.in.Medium == kMediumWaterText ? "5) Площадь поверхности" : "6) Площадь поверхности").y);
    // Only a difference beyond 30 % counts as a marked step: +24 % and −15 % do not, +41 % and +36
    // % do.
    EXPECT_EQ(StepsMarked({}, view.Results.Checks, doc.Stage), p.marked ? 1u : 0u);
    // A study reads the number the page checks with.
    const auto check = std::ranges::find(kFlatSurfaceResults, std::string_view("alpha_check"),
                                         [](const auto& field) { return std::string_view(field.info.key); });
    ASSERT_NE(check, std::end(kFlatSurfaceResults));
    // The "alpha_check" result field must read the same value as the page's first check.
    EXPECT_EQ(check->Read(p.in, r), view.Results.Checks.at(0).check);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, FlatSurfaceSecondMethod,
    ::testing::Values(
        SecondMethod{{500, 700, 50, 20, kVertical, "Воздух"}, "AK_13_VERT.bmp",
                     "Проверка другим методом (Черчилля–Чу): α = 4.64 Вт/(м²·К), отличие +24 %", false},
        SecondMethod{{500, 700, 50, 20, kHorizontalFacingUp, "Воздух"}, "AK_13_GORIZ_V.bmp",
                     "Проверка другим методом (Ллойда–Морана): α = 5.28 Вт/(м²·К), отличие +41 %", true},
        SecondMethod{{614, 493, 104, 38, kHorizontalFacingDown, "Воздух"}, "AK_14_GORIZ_N.bmp",
                     "Проверка другим методом (0.52·Ra^1/5): α = 2.73 Вт/(м²·К), отличие +36 %", true},
        SecondMethod{{50, 70, 50, 20, kVertical, "Вода"}, "AK_14_VERT.bmp",
                     "Проверка другим методом (Черчилля–Чу): α = 1028 Вт/(м²·К), отличие -15 %", false}));

struct OlderBlock {
    FileVersion version;
    double scale;
};

class FlatSurfaceFile : public ::testing::TestWithParam<OlderBlock> {};

// Older blocks hold four doubles and the orientation, with no medium. Loading one resets the
// medium to air, even over water set before. Under version two, H and L are multiplied by 1000.
TEST_P(FlatSurfaceFile, OlderBlocksHaveNoMediumAndVersionTwoHasMetres)
{
    ArchiveWriter out;
    for (double value : {0.5, 0.7, 50.0, 20.0})
        out.WriteDouble(value);
    out.WriteInt(2);
    CQORDoc doc;
    doc.In<FlatSurfaceInput>().Medium = "Вода";
    ArchiveReader in(out.Data());
    LoadFlatSurfaceBlock(doc, in, GetParam().version);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_DOUBLE_EQ(doc.In<FlatSurfaceInput>().H, 0.5 * GetParam().scale);
    EXPECT_DOUBLE_EQ(doc.In<FlatSurfaceInput>().L, 0.7 * GetParam().scale);
    EXPECT_EQ(doc.In<FlatSurfaceInput>().t, 50);
    EXPECT_EQ(doc.In<FlatSurfaceInput>().Orientation, 2);
    EXPECT_EQ(doc.In<FlatSurfaceInput>().Medium, "Воздух");
}

INSTANTIATE_TEST_SUITE_P(Versions, FlatSurfaceFile,
                         ::testing::Values(OlderBlock{FileVersion::V3, 1}, OlderBlock{FileVersion::V2, 1000}));

TEST(FlatSurfaceFile, CurrentBlockRoundTrips)
{
    CQORDoc doc;
    doc.In<FlatSurfaceInput>() = {1, 2, 3, 4, 1, "Вода"};
    ArchiveWriter out;
    StoreFlatSurfaceBlock(doc, out);
    // Four doubles and an int, then five more bytes for the medium.
    EXPECT_EQ(out.Data().size(), 4 * 8 + 4 + 1 + 4u);
    CQORDoc loaded;
    ArchiveReader in(out.Data());
    LoadFlatSurfaceBlock(loaded, in, FileVersion::V4);
    EXPECT_EQ(loaded.In<FlatSurfaceInput>().Medium, "Вода");
    EXPECT_EQ(loaded.In<FlatSurfaceInput>().tc, 4);
}

} // namespace
} // namespace qor

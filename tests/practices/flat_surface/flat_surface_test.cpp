#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/flat_surface/flat_surface.h"
#include "report/repaint.h"
#include "support/report_fixture.h"

namespace qor {
namespace {

class FlatSurface : public test::ReportFixture {
protected:
    FlatSurface()
    {
        doc.PracticeType = 0;
        doc.FlatSurface = FlatSurfaceExample();
    }
    const FlatSurfaceResults& r = view.Results.FlatSurface;
};

TEST_F(FlatSurface, WorkedExampleInAirTakesTheQuarterLawAndThe36DegreeRow)
{
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(r.DeltaT, 30);
    EXPECT_NEAR(r.C, 1200, 1e-9);
    EXPECT_NEAR(r.LawThreshold, 1.728e9, 1);
    EXPECT_DOUBLE_EQ(r.DeterminingTemperature, 35);
    EXPECT_EQ(r.AirRow.t, 36);
    EXPECT_DOUBLE_EQ(r.AirRow.beta, 1.0 / 309);
    EXPECT_NEAR(r.Aa, 0.919521, 1e-6);
    EXPECT_NEAR(r.AlphaA, 2.559172, 1e-6);
    EXPECT_NEAR(r.S, 0.35, 1e-12);
    EXPECT_NEAR(r.Pa, 26.871305, 1e-6);

    const ColourRoles& c = view.Colours;
    EXPECT_EQ(Find("ТЕПЛООТДАЧА ПЛОСКОЙ ПОВЕРХНОСТИ.").colour, c.HeadingColour);
    EXPECT_EQ(Find("30").x, 122);
    EXPECT_EQ(Find("1.728E+09").x, 312);
    EXPECT_TRUE(Drawn("По полученным результатм - теплообмен подчиняется закону - 1/4."));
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
    for (const char* value : {"35.000000", "0.003236", "0.919521", "2.559172", "0.350000", "26.871305"})
        EXPECT_EQ(Find(value).colour, c.AnswerColour) << value;
    EXPECT_TRUE(Drawn("3) Для газа"));
    EXPECT_TRUE(Drawn("5) Для вертикально ориентированной поверхности"));
    EXPECT_TRUE(Drawn("h- высота поверхности = 0.5 м"));
    EXPECT_TRUE(Drawn("7) Мощность рассеивания"));
    EXPECT_EQ(Find("Вт").x, 242);
}

TEST_F(FlatSurface, ASurfaceColderThanTheAirTakesHeatInWithTheSameCoefficient)
{
    ComputeAndDraw();
    const FlatSurfaceResults warm = r;
    std::swap(doc.FlatSurface.t, doc.FlatSurface.tc);
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(r.DeltaT, -30);
    EXPECT_DOUBLE_EQ(r.AlphaA, warm.AlphaA);
    EXPECT_DOUBLE_EQ(r.Pa, -warm.Pa);
    EXPECT_TRUE(Drawn("-26.871305"));
}

TEST_F(FlatSurface, WaterUsesItsTableAndNumbersItsStepsFromThree)
{
    doc.FlatSurface.Medium = "Вода";
    ComputeAndDraw();
    EXPECT_EQ(r.WaterRow.t, 40);
    EXPECT_NEAR(r.Aw, 92.605798, 1e-6);
    EXPECT_NEAR(r.AlphaW, 257.736540, 1e-6);
    EXPECT_TRUE(Drawn("СРЕДА - ВОДА"));
    EXPECT_FALSE(Drawn("СРЕДА - ВОЗДУХ"));
    EXPECT_TRUE(Drawn("4) Для вертикальной поверхности"));
    EXPECT_TRUE(Drawn("6) Мощность рассеивания"));
    EXPECT_EQ(Find("2.900000E-04").x, 460); // β has a column for water
    EXPECT_EQ(Find("4.300000").x, 575);
    EXPECT_EQ(Find("FP_VODA.bmp").x, 0);
}

TEST_F(FlatSurface, WaterAboveTheTableTakesTheLastRowAndNoticesOnce)
{
    doc.FlatSurface = {500, 700, 150, 90, kVertical, "Вода"};
    ComputeAndDraw();
    EXPECT_EQ(r.WaterRow.t, 100);
    ASSERT_EQ(prompts.notices.size(), 1u);
    EXPECT_DOUBLE_EQ(prompts.notices[0].sought, 120);
}

struct Case {
    int orientation;
    double L;
    const char* picture;
    const char* sizeLine; // nullptr: none
};

class FlatSurfaceCase : public FlatSurface, public ::testing::WithParamInterface<Case> {};

TEST_P(FlatSurfaceCase, DrawsThePictureOfItsOrientationAndLaw)
{
    doc.FlatSurface.Orientation = GetParam().orientation;
    doc.FlatSurface.L = GetParam().L;
    ComputeAndDraw();
    EXPECT_TRUE(Drawn(GetParam().picture));
    if (GetParam().sizeLine) {
        EXPECT_TRUE(Drawn(GetParam().sizeLine));
    }
    EXPECT_EQ(Drawn("h- высота поверхности = 0.5 м") || Drawn("L- наименьшая сторона поверхности = 0.5 м"),
              GetParam().sizeLine != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, FlatSurfaceCase,
    ::testing::Values(Case{0, 700, "AK_14_VERT.bmp", "h- высота поверхности = 0.5 м"},
                      Case{1, 700, "AK_14_GORIZ_V.bmp", "L- наименьшая сторона поверхности = 0.5 м"},
                      Case{2, 700, "AK_14_GORIZ_N.bmp", "L- наименьшая сторона поверхности = 0.5 м"},
                      Case{0, 300000, "AK_13_VERT.bmp", nullptr}, Case{1, 300000, "AK_13_GORIZ_V.bmp", nullptr},
                      Case{2, 300000, "AK_13_GORIZ_N.bmp", nullptr}));

TEST_F(FlatSurface, TheThirdPowerLawBeyondThe270MetreLength)
{
    doc.FlatSurface.L = 300000;
    ComputeAndDraw();
    EXPECT_NEAR(r.LawThreshold, 21.952, 1e-9);
    EXPECT_NEAR(r.Ba, 0.508070, 1e-6);
    EXPECT_NEAR(r.AlphaA, 1.409483, 1e-6);
    EXPECT_TRUE(Drawn("По полученным результатм - теплообмен подчиняется закону - 1/3."));
    EXPECT_TRUE(Drawn("KOIF_A3.bmp"));
}

TEST_F(FlatSurface, HorizontalFacingUpUsesTheSmallerSide)
{
    doc.FlatSurface.Orientation = kHorizontalFacingUp;
    ComputeAndDraw();
    EXPECT_NEAR(r.AlphaA, 3.326923, 1e-6);
}

struct OlderBlock {
    FileVersion version;
    double scale;
};

class FlatSurfaceFile : public ::testing::TestWithParam<OlderBlock> {};

TEST_P(FlatSurfaceFile, OlderBlocksHaveNoMediumAndVersionTwoHasMetres)
{
    ArchiveWriter out;
    for (double value : {0.5, 0.7, 50.0, 20.0})
        out.WriteDouble(value);
    out.WriteInt(2);
    CQORDoc doc;
    doc.FlatSurface.Medium = "Вода";
    ArchiveReader in(out.Data());
    LoadFlatSurfaceBlock(doc, in, GetParam().version);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_DOUBLE_EQ(doc.FlatSurface.H, 0.5 * GetParam().scale);
    EXPECT_DOUBLE_EQ(doc.FlatSurface.L, 0.7 * GetParam().scale);
    EXPECT_EQ(doc.FlatSurface.t, 50);
    EXPECT_EQ(doc.FlatSurface.Orientation, 2);
    EXPECT_EQ(doc.FlatSurface.Medium, "Воздух");
}

INSTANTIATE_TEST_SUITE_P(Versions, FlatSurfaceFile,
                         ::testing::Values(OlderBlock{FileVersion::V3, 1}, OlderBlock{FileVersion::V2, 1000}));

TEST(FlatSurfaceFile, CurrentBlockRoundTrips)
{
    CQORDoc doc;
    doc.FlatSurface = {1, 2, 3, 4, 1, "Вода"};
    ArchiveWriter out;
    StoreFlatSurfaceBlock(doc, out);
    EXPECT_EQ(out.Data().size(), 4 * 8 + 4 + 1 + 4u);
    CQORDoc loaded;
    ArchiveReader in(out.Data());
    LoadFlatSurfaceBlock(loaded, in, FileVersion::V4);
    EXPECT_EQ(loaded.FlatSurface.Medium, "Вода");
    EXPECT_EQ(loaded.FlatSurface.tc, 4);
}

} // namespace
} // namespace qor

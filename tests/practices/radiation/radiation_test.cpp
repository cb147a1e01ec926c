/*
 * Tests the radiation practice. A fixture points the work directory at an empty temporary
 * directory so the built-in emissivity list is used, loads the example, and lets tests compute and
 * draw before they check results, drawn steps and colours. Standalone tests call
 * ComputeRadiationResults directly for reduced emissivity, for areas against diameters and for
 * equal temperatures. A file test reads a block cut to the version-2 layout, which has no size
 * mode.
 */
#include "document/archive.h"
#include "document/practice_registry.h"
#include "practices/radiation/radiation.h"
#include "report/repaint.h"
#include "support/report_fixture.h"
#include "support/temp_dir.h"

#include <cmath>

namespace qor {
namespace {

class Radiation : public test::ReportFixture {
protected:
    Radiation()
    {
        // dir is a member, so it already exists when the constructor body runs.
        doc.WorkDir = dir.Path().string(); // no library there: the built-in list
        doc.PracticeType = kRadiationCode;
        LoadRadiationExample(doc);
    }
    test::TempDir dir;
    const RadiationResults& r = view.Results.Of<RadiationResults>();
};

TEST_F(Radiation, ExampleTakesItsMaterialsFromTheEmissivityList)
{
    EXPECT_EQ(doc.In<RadiationInput>().name1, "Дюралюминий Д16");
    EXPECT_EQ(doc.In<RadiationInput>().eps1, 0.3);
    EXPECT_EQ(doc.In<RadiationInput>().name2, "Алюминий, тщательно полированная пластина");
    EXPECT_EQ(doc.In<RadiationInput>().eps2, 0.05);
}

// The values fit together as follows: F1 = π·0.05²/4 m² for the 50 mm body, α = ε1·f = 0.3·7.5216,
// and Q = α·F1·55, a 55 K difference.
TEST_F(Radiation, WorkedExampleOfABodyRadiatingIntoTheMedium)
{
    ComputeAndDraw();
    EXPECT_NEAR(r.F1, 0.0019634954, 1e-10);
    EXPECT_NEAR(r.f, 7.5216447, 1e-7);
    EXPECT_NEAR(r.alpha, 2.2564934, 1e-7);
    EXPECT_NEAR(r.Q, 0.2436838, 1e-7);

    EXPECT_EQ(Find("ПЕРЕНОС ТЕПЛА ИЗЛУЧЕНИЕМ.").colour, view.Colours.HeadingColour);
    // %G keeps six significant digits, so f is drawn as 7.52164 rather than in the six-decimal
    // form of the other answers.
    EXPECT_EQ(Find("7.52164").colour, view.Colours.AnswerColour); // f with "%G"
    for (const char* value : {"2.256493", "0.243684", "0.001963"})
        EXPECT_EQ(Find(value).colour, view.Colours.AnswerColour) << value;
    EXPECT_TRUE(Drawn("   первое тело:"));
    EXPECT_FALSE(Drawn("   второе тело:"));
    EXPECT_TRUE(Drawn("Выбран материал:"));
    EXPECT_TRUE(Drawn("Дюралюминий Д16. Степень черноты тела - 0.3"));
    EXPECT_TRUE(Drawn("Индекс j - среда"));
    EXPECT_TRUE(Drawn("fi12_1.bmp"));
    EXPECT_TRUE(Drawn("ep1.bmp"));
}

// One radiation case and size mode, with texts that must and must not be drawn.
struct Case {
    int radiationCase;
    int sizeMode;
    std::vector<const char*> drawn;
    std::vector<const char*> absent;
};

class RadiationCase : public Radiation, public ::testing::WithParamInterface<Case> {};

TEST_P(RadiationCase, DrawsItsOwnSteps)
{
    doc.In<RadiationInput>().RadiationCase = GetParam().radiationCase;
    doc.In<RadiationInput>().SizeMode = GetParam().sizeMode;
    doc.In<RadiationInput>().d2 = 100;
    ComputeAndDraw();
    for (const char* text : GetParam().drawn)
        EXPECT_TRUE(Drawn(text)) << text;
    for (const char* text : GetParam().absent)
        EXPECT_FALSE(Drawn(text)) << text;
}

// With the example's 50 mm body in a 100 mm shell, φ = (50/100)² = 0.25. Given by area, no area
// step is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadiationCase,
    ::testing::Values(
        Case{1, 0, {"fi12_2.bmp", "ep2.bmp", "   второе тело:", "Выбраны материалы:", "Индекс j - второе тело"},
             {"RIS_1.bmp"}},
        Case{2, 0, {"RIS_1.bmp", "fi12_3.bmp", "ep3.bmp", "2) Лучистый теплообмен между телами", "0.250000"}, {}},
        Case{0, 1, {"ep1.bmp"}, {"7) Расчет площадей", "S.bmp"}},
        Case{2, 1, {"ep3.bmp", "0.500000"}, {"7) Расчет площадей"}})); // φ of the areas 0.05 and 0.1

TEST(RadiationCompute, ReducedEmissivityOfTheCases)
{
    RadiationInput in;
    in.t1 = 75;
    in.t2 = 20;
    in.eps1 = in.eps2 = 1;
    in.RadiationCase = kParallelPlanes;
    // Two black parallel planes keep a reduced emissivity of exactly 1.
    EXPECT_DOUBLE_EQ(ComputeRadiationResults(in, {}).epsPr, 1);

    in.RadiationCase = kBodyInShell;
    in.SizeMode = kAreas;
    in.d1 = 50000; // mm²
    in.d2 = 200000;
    in.eps1 = 0.3;
    in.eps2 = 0.5;
    const RadiationResults r = ComputeRadiationResults(in, {});
    // 50000 mm² is 0.05 m², and φ = 50000/200000 = 0.25, so εпр = 1/(3.333 + 1·0.25) ≈ 0.2791.
    EXPECT_DOUBLE_EQ(r.F1, 0.05);
    EXPECT_DOUBLE_EQ(r.phi, 0.25);
    EXPECT_DOUBLE_EQ(r.epsPr, 1 / (1 / 0.3 + (1 / 0.5 - 1) * 0.25));
}

// A body given by its area exchanges what the same body given by its diameter does.
TEST(RadiationCompute, AnAreaInSquareMillimetresEqualsTheDiscOfTheSameArea)
{
    for (const int radiationCase : {kIntoMedium, kParallelPlanes, kBodyInShell}) {
        RadiationInput in;
        in.t1 = 75;
        in.t2 = 20;
        in.eps1 = 0.3;
        in.eps2 = 0.05;
        in.RadiationCase = radiationCase;
        in.SizeMode = kDiameters;
        in.d1 = 50;
        in.d2 = 120;
        const RadiationResults byDiameter = ComputeRadiationResults(in, {});
        in.SizeMode = kAreas;
        // 11309.7 mm² is the 120 mm disc, π·120²/4. Both areas are rounded, so agreement within
        // 10⁻⁵ relative is expected.
        in.d1 = 1963.5; // π·50²/4 mm²
        in.d2 = 11309.7;
        const RadiationResults byArea = ComputeRadiationResults(in, {});
        EXPECT_NEAR(byArea.F1, byDiameter.F1, 1e-5 * byDiameter.F1) << radiationCase;
        EXPECT_NEAR(byArea.Q, byDiameter.Q, 1e-5 * byDiameter.Q) << radiationCase;
    }
}

TEST(RadiationCompute, EqualTemperaturesTakeTheFunctionsLimitAndExchangeNothing)
{
    RadiationInput in;
    in.t1 = in.t2 = 27;
    in.eps1 = 0.5;
    in.d1 = 100;
    const RadiationResults r = ComputeRadiationResults(in, {});
    // At equal temperatures f takes its limit 4·5.67·(T/100)³/100, with T = 300 K, since the
    // quotient would be 0/0. Q is exactly 0.
    EXPECT_NEAR(r.f, 4 * 5.67 * 27 / 100, 1e-12); // (300/100)³ = 27
    EXPECT_NEAR(r.alpha, 0.5 * r.f, 1e-12);
    EXPECT_EQ(r.Q, 0);
    // Close to the limit the quotient form agrees with it.
    in.t2 = 27.001;
    EXPECT_NEAR(ComputeRadiationResults(in, {}).f, r.f, 1e-3);
}

TEST(RadiationFile, VersionTwoHasNoSizeModeAndReadsDiameters)
{
    CQORDoc doc;
    doc.In<RadiationInput>().SizeMode = kAreas;
    doc.In<RadiationInput>().name1 = "Медь";
    doc.In<RadiationInput>().eps1 = 0.6;
    ArchiveWriter out;
    StoreRadiationBlock(doc, out);
    Bytes v2 = out.Data();
    // The last four bytes are the size mode, so cutting them leaves a version-2 block.
    v2.resize(v2.size() - 4);
    CQORDoc loaded;
    loaded.In<RadiationInput>().SizeMode = kAreas;
    ArchiveReader in(v2);
    LoadRadiationBlock(loaded, in, FileVersion::V2);
    EXPECT_TRUE(in.AtEnd());
    // Version 2 sets diameters even over a document that held areas.
    EXPECT_EQ(loaded.In<RadiationInput>().SizeMode, kDiameters);
    EXPECT_EQ(loaded.In<RadiationInput>().name1, "Медь");

    ArchiveReader whole(out.Data());
    // Read as version 3, the full block brings the areas mode back.
    LoadRadiationBlock(loaded, whole, FileVersion::V3);
    EXPECT_EQ(loaded.In<RadiationInput>().SizeMode, kAreas);
    EXPECT_EQ(loaded.In<RadiationInput>().eps1, 0.6);
}

} // namespace
} // namespace qor

/*
 * Checks the capacitor-pair temperature-coefficient practice. It covers the series example and the
 * parallel variant with every drawn line, and that totals and units follow the drawn text in a
 * wider font. It checks how the groups П and М give each coefficient's sign, and that zero
 * capacitance yields NaN. It also checks the file block under tags 2 to 4, and that a connection
 * other than the two kinds is rejected.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "practices/capacitor_task/capacitor_task.h"
#include "support/report_fixture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qor {
namespace {

class CapacitorTask : public test::ReportFixture {
protected:
    CapacitorTask()
    {
        AddPictures({{"183", 117, 91}, {"184", 120, 53}, {"186", 177, 42}, {"187", 118, 38}, {"185", 107, 41},
                     {"289", 159, 45}, {"288", 180, 41}});
        doc.PracticeType = kCapacitorTaskCode;
        LoadCapacitorTaskExample(doc);
    }
    // Bound once at construction; every test reads it only after ComputeAndDraw.
    const CapacitorTaskResults& r = view.Results.Of<CapacitorTaskResults>();
};

TEST_F(CapacitorTask, WorkedExampleInSeries)
{
    ComputeAndDraw();
    // Series total 100·56/156 = 35.897436.
    EXPECT_NEAR(r.C, 35.897436, 1e-6);
    // Each step is C·TKE·10⁻⁶ signed by the group: 100·33e-6 = 0.0033 and -56·47e-6 = -0.002632.
    EXPECT_NEAR(r.dC1, 0.0033, 1e-12);
    EXPECT_NEAR(r.dC2, -0.002632, 1e-12);
    // Cp is the series total of 100.0033 and 55.997368. TKE = (Cp − C)/C·10⁶ ≈ -18.28.
    EXPECT_NEAR(r.Cp, 35.896780, 1e-6);
    EXPECT_NEAR(r.TKE, -18.283524, 1e-6);
    // The document keeps the magnitudes.
    EXPECT_EQ(doc.In<CapacitorTaskInput>().TKE1, 33);
    EXPECT_EQ(doc.In<CapacitorTaskInput>().TKE2, 47);

    const ColourRoles& c = view.Colours;
    ExpectAt("ТЕМПЕРАТУРНЫЙ КОЭФФИЦИЕНТ ЕМКОСТИ (ТКЕ)", 170, 0, c.HeadingColour);
    ExpectAt("1) Выбрана схема - последовательное соединение.", 0, 32, c.CommentColour);
    ExpectAt("184", 50, 48, c.FormulaColour);
    ExpectAt("2) Общая емкость", 0, 101, c.CommentColour);
    ExpectAt("C=C₁·C₂/(C₁+C₂) ⇒", 15, 117, c.FormulaColour);
    ExpectAt("35.897436", 160, 117, c.AnswerColour);
    ExpectAt("пФ", 250, 117, c.DimensionColour);
    ExpectAt("3) Приращение емкости конденсаторов с учетом их ТКЕ", 0, 149, c.CommentColour);
    ExpectAt("при изменении окружающей температуры на 1 °C", 15, 165, c.CommentColour);
    ExpectAt("186", 50, 181, c.FormulaColour);
    ExpectAt("0.003300", 237, 186, c.AnswerColour);
    ExpectAt("-0.002632", 237, 209, c.AnswerColour);
    ExpectAt("4) С учетом ТКЕ емкость каждого конденсатора", 0, 239, c.CommentColour);
    ExpectAt("при изменении температуры на 1 °C примет значение", 15, 255, c.CommentColour);
    ExpectAt("187", 50, 271, c.FormulaColour);
    ExpectAt("100.003300", 178, 271, c.AnswerColour);
    ExpectAt("55.997368", 178, 291, c.AnswerColour);
    ExpectAt("5) Результирующая емкость", 0, 325, c.CommentColour);
    ExpectAt("185", 50, 341, c.FormulaColour);
    ExpectAt("35.896780", 167, 351, c.AnswerColour);
    ExpectAt("6) Результирующий ТКЕ", 0, 398, c.CommentColour);
    ExpectAt("289", 50, 414, c.FormulaColour);
    ExpectAt("-18.283524", 219, 429, c.AnswerColour);
    // The parallel coefficient's picture is not drawn for a series connection.
    EXPECT_FALSE(Drawn("288"));
    // Every capacitance in picofarads, on the line of its value; the coefficient in millionths per degree.
    for (const auto& [value, unit] : {std::pair{"0.003300", "пФ"}, std::pair{"-0.002632", "пФ"},
                                      std::pair{"100.003300", "пФ"}, std::pair{"55.997368", "пФ"},
                                      std::pair{"35.896780", "пФ"}, std::pair{"-18.283524", "10⁻⁶ 1/°C"}}) {
        const auto& items = surface.Items();
        const DrawnItem number = Find(value);
        EXPECT_TRUE(std::ranges::any_of(items, [&](const DrawnItem& item) {
            return item.text == unit && item.y == number.y && item.x > number.x && item.colour == c.DimensionColour;
        })) << value;
    }
}

TEST_F(CapacitorTask, TheSameCapacitorsInParallel)
{
    doc.In<CapacitorTaskInput>().Connection = kParallel;
    ComputeAndDraw();
    // Parallel: 100 + 56 = 156, and TKE = (100·33 − 56·47)/156 = 668/156 ≈ 4.282051.
    EXPECT_DOUBLE_EQ(r.C, 156);
    EXPECT_NEAR(r.TKE, 4.282051, 1e-6);

    const ColourRoles& c = view.Colours;
    ExpectAt("1) Выбрана схема - параллельное соединение.", 0, 32, c.CommentColour);
    ExpectAt("183", 50, 48, c.FormulaColour);
    ExpectAt("2) Общая емкость", 0, 139, c.CommentColour);
    ExpectAt("C=C₁+C₂ ⇒", 15, 155, c.FormulaColour);
    ExpectAt("156.000000", 90, 155, c.AnswerColour);
    ExpectAt("пФ", 180, 155, c.DimensionColour);
    ExpectAt("186", 50, 219, c.FormulaColour);
    ExpectAt("4) Результирующий ТКЕ", 0, 277, c.CommentColour);
    ExpectAt("288", 50, 293, c.FormulaColour);
    ExpectAt("4.282051", 240, 308, c.AnswerColour);
    // Parallel draws no per-capacitor step, so the resulting coefficient becomes section 4.
    EXPECT_FALSE(Drawn("187"));
    EXPECT_FALSE(Drawn("5) Результирующая емкость"));
}

// In a font wider than the page's the total still follows its formula's "⇒", and its unit
// the total.
struct WideTotal {
    int connection;
    const char* formula;
    const char* total;
    int y;
    // Expected x of the total and of its unit in the wide font.
    int totalX;
    int unitX;
};

// Reuses the example fixture and takes the connection as its parameter.
class CapacitorWideFont : public CapacitorTask, public ::testing::WithParamInterface<WideTotal> {};

TEST_P(CapacitorWideFont, TheTotalAndItsUnitFollowWhatIsDrawnBeforeThem)
{
    const WideTotal& row = GetParam();
    doc.In<CapacitorTaskInput>().Connection = row.connection;
    ComputeAndDraw();
    // Ten units a character.
    RecordingSurface wide(16, [](const std::string& text) { return NominalTextWidth(text) / 7 * 10; });
    // Redraws the already computed page onto the wide surface.
    view.DrawPage(wide, 16, 0);
    // Copied back so that Find and ExpectAt read the wide drawing.
    surface = wide;
    const ColourRoles& c = view.Colours;
    ExpectAt(row.formula, 15, row.y, c.FormulaColour);
    // Series: 17 characters end the formula at 185, so the total starts at 187. Its 9 characters
    // end at 277, so the unit starts at 281.
    ExpectAt(row.total, row.totalX, row.y, c.AnswerColour);
    ExpectAt("пФ", row.unitX, row.y, c.DimensionColour);
}

// The formula ends at 15 + 10 a character, the total 2 units after it, the unit 4 after the total.
INSTANTIATE_TEST_SUITE_P(Connections, CapacitorWideFont,
                         ::testing::Values(WideTotal{kSeries, "C=C₁·C₂/(C₁+C₂) ⇒", "35.897436", 117, 187, 281},
                                           WideTotal{kParallel, "C=C₁+C₂ ⇒", "156.000000", 155, 107, 211}));

struct Groups {
    const char* group1;
    const char* group2;
    double tke;
};

class CapacitorGroups : public ::testing::TestWithParam<Groups> {};

TEST_P(CapacitorGroups, GiveTheSignOfEachCoefficientInParallel)
{
    // Equal capacitances and magnitudes leave only the signs to decide: +30 and −30 cancel to 0.
    CapacitorTaskInput in{kParallel, 100, 100, 30, 30, GetParam().group1, GetParam().group2};
    EXPECT_NEAR(ComputeCapacitorTaskResults(in, {}).TKE, GetParam().tke, 1e-9);
}

// Two equal coefficients of group П give that coefficient; any text but "М" counts as positive.
INSTANTIATE_TEST_SUITE_P(Signs, CapacitorGroups,
                         ::testing::Values(Groups{"П", "П", 30}, Groups{"М", "М", -30}, Groups{"М", "П", 0},
                                           Groups{"", "m", 30}));

TEST(CapacitorTaskCompute, NoCapacitanceGivesUndefinedNumbers)
{
    // Series with both capacitances zero: 0·0/0 is NaN, and TKE follows it.
    const CapacitorTaskResults r = ComputeCapacitorTaskResults({kSeries, 0, 0, 1, 1, "П", "П"}, {});
    EXPECT_TRUE(std::isnan(r.C));
    EXPECT_TRUE(std::isnan(r.TKE));
}

TEST(CapacitorTaskFile, BlockByteForByteInEveryVersion)
{
    CQORDoc doc;
    doc.PracticeType = kCapacitorTaskCode;
    doc.In<CapacitorTaskInput>() = CapacitorTaskExample();
    const Bytes bytes = StoreCalculation(doc);
    // Tag, code, connection, four doubles, then two one-letter names each with a length byte.
    ASSERT_EQ(bytes.size(), 5 + 4 + 4 + 4 * 8 + 2 + 2u);
    // The code 100, then the connection 1, which loads back as kSeries.
    EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.begin() + 13), (Bytes{100, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 13, bytes.begin() + 21), (Bytes{0, 0, 0, 0, 0, 0, 0x59, 0x40})); // C1 100
    EXPECT_EQ(Bytes(bytes.end() - 4, bytes.end()), (Bytes{1, 0xCF, 1, 0xCC}));                     // "П", "М"
    // The same block must load unchanged under tags 2, 3 and 4.
    for (const char version : {'2', '3', '4'}) {
        Bytes file = bytes;
        file[4] = static_cast<std::uint8_t>(version);
        CQORDoc loaded;
        test::ScriptedPrompts prompts;
        ASSERT_EQ(LoadCalculation(loaded, file, prompts, "t.qor"), LoadOutcome::Loaded) << version;
        EXPECT_EQ(loaded.In<CapacitorTaskInput>().Connection, kSeries) << version;
        EXPECT_EQ(loaded.In<CapacitorTaskInput>().C2, 56) << version;
        EXPECT_EQ(loaded.In<CapacitorTaskInput>().TKE2, 47) << version;
        EXPECT_EQ(loaded.In<CapacitorTaskInput>().group1, "П") << version;
        EXPECT_EQ(loaded.In<CapacitorTaskInput>().group2, "М") << version;
    }
}

TEST(CapacitorTaskFile, AConnectionOtherThanParallelOrSeriesIsDamage)
{
    CQORDoc doc;
    doc.PracticeType = kCapacitorTaskCode;
    doc.In<CapacitorTaskInput>() = CapacitorTaskExample();
    Bytes bytes = StoreCalculation(doc);
    // Byte 9 is the connection's low byte, and 2 is neither parallel nor series.
    bytes[9] = 2; // the connection
    // A default document's bytes, which the failed load must leave the loaded document equal to.
    const Bytes before = StoreCalculation(CQORDoc{});
    CQORDoc loaded;
    test::ScriptedPrompts prompts;
    EXPECT_EQ(LoadCalculation(loaded, bytes, prompts, "t.qor"), LoadOutcome::Damaged);
    EXPECT_EQ(StoreCalculation(loaded), before);
}

} // namespace
} // namespace qor

/*
 * Checks the conversion between star and triangle networks of thermal resistances, first as a pure
 * function and then as the page the report fixture draws. The seventh input value chooses the
 * direction: 0 turns a star into a triangle, 1 a triangle into a star, and 2 computes nothing. The
 * page tests follow the layout by each drawn item's position and colour.
 */
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/repaint.h"
#include "support/report_fixture.h"

#include <cmath>

namespace qor {
namespace {

TEST(ResistanceConversion, StarToTriangleOfTheExample)
{
    // The results fit a star of R1 = 100, R2 = 50, R3 = 200: the product sum is 5000 + 10000 +
    // 20000 = 35000, and R12 = 35000/200 = 175.
    const ResistanceConversionResults r = ConvertResistances(ResistanceConversionExample(), {});
    EXPECT_DOUBLE_EQ(r.ProductSum, 35000);
    EXPECT_DOUBLE_EQ(r.EqR12, 175);
    EXPECT_DOUBLE_EQ(r.EqR23, 350);
    EXPECT_DOUBLE_EQ(r.EqR31, 700);
}

TEST(ResistanceConversion, TriangleBackToTheStarKeepingTheOtherResults)
{
    ResistanceConversionResults previous;
    previous.EqR12 = 42;
    // The triangle's sum is 175 + 350 + 700 = 1225, so R1 = 175·700/1225 = 100. The
    // star-to-triangle field EqR12 keeps the previous result's 42.
    const ResistanceConversionResults r = ConvertResistances({175, 350, 700, 0, 0, 0, 1}, previous);
    EXPECT_DOUBLE_EQ(r.ResistanceSum, 1225);
    EXPECT_DOUBLE_EQ(r.EqR1, 100);
    EXPECT_DOUBLE_EQ(r.EqR2, 50);
    EXPECT_DOUBLE_EQ(r.EqR3, 200);
    EXPECT_EQ(r.EqR12, 42);
}

TEST(ResistanceConversion, AnotherKindComputesNothingAndZeroDivisorsGiveNonFiniteResults)
{
    EXPECT_EQ(ConvertResistances({1, 2, 3, 4, 5, 6, 2}, {}).ProductSum, 0);
    // With R1 = R2 = 1 and R3 = 0 the product sum is 1, and R12 = 1/0 is infinite.
    EXPECT_TRUE(std::isinf(ConvertResistances({0, 0, 0, 1, 1, 0, 0}, {}).EqR12));
    // An all-zero triangle gives 0·0/0, which is NaN.
    EXPECT_TRUE(std::isnan(ConvertResistances({0, 0, 0, 0, 0, 0, 1}, {}).EqR1));
}

class ResistanceReport : public test::ReportFixture {
protected:
    ResistanceReport()
    {
        // Each picture gets a fixed size, so the layout offsets in the page tests can be worked
        // out by hand.
        pictures.Add("396", 137, 165);
        pictures.Add("397", 127, 91);
        for (const char* name : {"D_12.bmp", "R12.bmp", "R23.bmp", "R31.bmp", "A_12.bmp", "R1.bmp", "R2.bmp", "R3.bmp"})
            pictures.Add(name, 200, 40);
        doc.PracticeType = kResistanceConversionCode;
        // RunPendingCompute computes only when a recompute is pending.
        doc.RecomputeNeeded = 1;
    }
    void Run(const ResistanceConversionInput& input)
    {
        doc.In<ResistanceConversionInput>() = input;
        RunPendingCompute(view, prompts);
        DrawPage();
    }
};

TEST_F(ResistanceReport, StarToTrianglePage)
{
    Run(ResistanceConversionExample());
    const ColourRoles& c = view.Colours;
    ExpectAt("ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ", 200, 0, c.HeadingColour);
    ExpectAt("ЗВЕЗДА → ТРЕУГОЛЬНИК", 250, 32, c.CommentColour);
    ExpectAt("1) Вид преобразования", 0, 64, c.CommentColour);
    ExpectAt("396", 10, 80, c.FormulaColour);
    // The arrow sits 10 after the 137-wide star, at half the star's 165 height.
    ExpectAt("→", 157, 80 + 82, c.FormulaColour);
    ExpectAt("397", 197, 80 + 55, c.FormulaColour);
    // The networks take the star's height, then one line step.
    ExpectAt("2) Расчет сопротивлений", 0, 80 + 165 + 16, c.CommentColour);
    ExpectAt("D_12.bmp", 10, 277, c.CommentColour);
    // The answer is placed relative to the 40-high formula picture: 20 down, less 8.
    ExpectAt("35000.000000", 210, 277 + 20 - 8, c.AnswerColour);
    ExpectAt("3) Параметры эквивалентного треугольника", 0, 317 + 16, c.CommentColour);
    // Each formula line takes the 40-high picture plus a 16 step, so 349, 405 and 461 lie 56
    // apart.
    ExpectAt("175.000000", 210, 349 + 12, c.AnswerColour);
    ExpectAt("350.000000", 210, 405 + 12, c.AnswerColour);
    ExpectAt("700.000000", 210, 461 + 12, c.AnswerColour);
    EXPECT_EQ(view.MarkY, 165);
}

TEST_F(ResistanceReport, TriangleToStarPage)
{
    Run({175, 350, 700, 0, 0, 0, 1});
    const ColourRoles& c = view.Colours;
    ExpectAt("ТРЕУГОЛЬНИК → ЗВЕЗДА", 250, 32, c.CommentColour);
    ExpectAt("397", 10, 80 + 35, c.FormulaColour);
    ExpectAt("→", 147, 80 + 45, c.FormulaColour);
    ExpectAt("396", 187, 80, c.FormulaColour);
    ExpectAt("A_12.bmp", 10, 277, c.CommentColour);
    ExpectAt("1225.000000", 210, 289, c.AnswerColour);
    ExpectAt("3) Параметры эквивалентной звезды", 0, 333, c.CommentColour);
    ExpectAt("100.000000", 210, 361, c.AnswerColour);
    ExpectAt("50.000000", 210, 417, c.AnswerColour);
    ExpectAt("200.000000", 210, 473, c.AnswerColour);
}

TEST_F(ResistanceReport, AZeroResistanceOfAFileLeavesEveryResultUndefined)
{
    // A zero star resistance, as a file may hold it: the notice under the title moves the page
    // down by its three lines and a half.
    Run({0, 0, 0, 100, 50, 0, 0});
    ExpectAt("R3 = 0 К/Вт: должно быть число больше нуля.", 20, 48, view.Colours.WarningColour);
    ExpectAt("ЗВЕЗДА → ТРЕУГОЛЬНИК", 250, 32 + 40, view.Colours.CommentColour);
    // "не определено" replaces each value that is not a finite number.
    const auto undefined = std::ranges::count(surface.Items(), std::string("не определено"), &DrawnItem::text);
    EXPECT_EQ(undefined, 4); // the sum and the three resistances
    ExpectAt("не определено", 210, 277 + 12 + 40, view.Colours.AnswerColour);
}

} // namespace
} // namespace qor

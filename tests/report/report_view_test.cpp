/*
 * Checks what ReportView draws on a recording surface: the footer of an ordinary page, the start
 * page without one, a value beside a picture, a formula picture and a scheme bitmap. Each test
 * sets the fixture's doc, view or pictures, draws, then reads the items in the order they were
 * drawn.
 */
#include "support/report_fixture.h"

namespace qor {
namespace {

using test::ReportFixture;

class ReportViewTest : public ReportFixture {};

TEST_F(ReportViewTest, WithoutACalculationThePageHasOnlyItsFooter)
{
    doc.PracticeType = kNoPractice;
    doc.Stage = 2;
    const auto& items = DrawPage();
    // Four items in this order: the footer bitmap, the page number, the program line, then the
    // rule above them. Stage 2 is written as page 3.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, "bitmap");
    EXPECT_EQ(items[0].text, "280");
    EXPECT_EQ(std::make_pair(items[0].x, items[0].y), std::make_pair(0, 1130));
    EXPECT_EQ(items[1].text, "Страница: 3");
    EXPECT_EQ(std::make_pair(items[1].x, items[1].y), std::make_pair(635, 1152));
    EXPECT_EQ(items[1].colour, kBlack);
    EXPECT_EQ(items[2].text, "Программа QOR. Версия 4.32");
    EXPECT_EQ(std::make_pair(items[2].x, items[2].y), std::make_pair(100, 1152));
    EXPECT_EQ(items[3].kind, "line");
    EXPECT_EQ(items[3].text, "700 1150");
}

TEST_F(ReportViewTest, TheStartPageHasNoFooter)
{
    view.ViewMode = kStartPageMode;
    DrawPage();
    EXPECT_EQ(Find("Q O R").x, 50);
    EXPECT_EQ(Find("373").x, 730); // the start button in its normal state
    for (const DrawnItem& item : surface.Items())
        EXPECT_NE(item.text, "Программа QOR. Версия 4.32");
}

TEST_F(ReportViewTest, ValueBesideAPictureIsCentredOnIt)
{
    int y = 100;
    // The value is placed at x = 120 + 10. Its y centres a line of 16 on a picture 41 high: 100 +
    // 41/2 − 16/2 = 100 + 20 − 8. Afterwards y moves past the picture to 100 + 41 = 141.
    view.DrawValueBesideImage(16, surface, 120, 41, 1.5, 10, y);
    const DrawnItem value = surface.Items().at(0);
    EXPECT_EQ(value.text, "1.500000");
    EXPECT_EQ(value.colour, view.Colours.AnswerColour);
    EXPECT_EQ(value.x, 130);
    EXPECT_EQ(value.y, 100 + 20 - 8); // halves truncate
    EXPECT_EQ(y, 141);
    EXPECT_EQ(view.NumberText, "1.500000");
}

TEST_F(ReportViewTest, FormulaPictureKeepsItsRectangle)
{
    pictures.Add("F.bmp", 90, 30);
    // Drawn at (10, 50), the 90 × 30 picture ends at right 100 and bottom 80. The source rectangle
    // stays the picture's own 90 wide.
    const PictureSize size = view.DrawFormulaImage(pictures.FormulaImage("F.bmp"), surface, 10, 50);
    EXPECT_EQ(size.width, 90);
    EXPECT_EQ(view.LastImageRect.right, 100);
    EXPECT_EQ(view.LastImageRect.bottom, 80);
    EXPECT_EQ(view.LastImageSource.right, 90);
}

TEST_F(ReportViewTest, SchemeBitmapIsInkedInTheFormulaColour)
{
    view.Colours.FormulaColour = Rgb(1, 2, 3);
    view.DrawSchemeBitmap(pictures.ResourceBitmap(396), surface, 0, 0);
    EXPECT_EQ(surface.Items().at(0).kind, "mono");
    EXPECT_EQ(surface.Items().at(0).colour, Rgb(1, 2, 3));
}

} // namespace
} // namespace qor

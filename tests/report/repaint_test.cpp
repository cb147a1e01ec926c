#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/repaint.h"
#include "support/report_fixture.h"

namespace qor {
namespace {

class Repaint : public test::ReportFixture {};

TEST_F(Repaint, ARecomputeRequestRunsTheComputationOnce)
{
    doc.PracticeType = kResistanceConversionCode;
    doc.In<ResistanceConversionInput>() = {0, 0, 0, 100, 50, 200, 0};
    doc.RecomputeNeeded = 1;
    RunPendingCompute(view, prompts);
    EXPECT_EQ(doc.RecomputeNeeded, 0);
    EXPECT_EQ(view.Results.Of<ResistanceConversionResults>().ProductSum, 35000);

    doc.In<ResistanceConversionInput>().R1 = 1; // not asked to recompute: the results stay
    RunPendingCompute(view, prompts);
    EXPECT_EQ(view.Results.Of<ResistanceConversionResults>().ProductSum, 35000);
}

TEST_F(Repaint, ACancelledCalculationComputesNothing)
{
    doc.PracticeType = kNoPractice;
    doc.RecomputeNeeded = 1;
    RunPendingCompute(view, prompts);
    EXPECT_EQ(doc.RecomputeNeeded, 0);
}

struct Client {
    int width, height;
    double zoom;
    VisiblePart expected;
    int rangeX, rangeY;
};

class VisiblePartOf : public test::ReportFixture, public ::testing::WithParamInterface<Client> {};

// The ranges cover exactly the desk the window does not show: none when the page fits.
TEST_P(VisiblePartOf, PlacesThePageOnTheDeskAndSetsTheRanges)
{
    const Client& c = GetParam();
    doc.ScrollPosX = 2;
    doc.ScrollPosY = 5;
    const VisiblePart part = PlaceVisiblePart(view, c.width, c.height, c.zoom);
    EXPECT_EQ(part.pageX, c.expected.pageX);
    EXPECT_EQ(part.pageY, c.expected.pageY);
    EXPECT_EQ(part.pageWidth, c.expected.pageWidth);
    EXPECT_EQ(part.pageHeight, c.expected.pageHeight);
    EXPECT_EQ(part.screenX, c.expected.screenX);
    EXPECT_EQ(part.screenY, c.expected.screenY);
    EXPECT_EQ(doc.ScrollRangeX, c.rangeX);
    EXPECT_EQ(doc.ScrollRangeY, c.rangeY);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, VisiblePartOf,
    ::testing::Values(
        // Larger than the page: centred across, the top margin above, nothing to scroll.
        Client{1000, 1500, 1, {1, 100, 16, 800, 1200, 100, 150}, 0, 0},
        // Margins of 16 on both sides: 32 units across, 442 down beyond the window.
        Client{800, 790, 1, {1, 16 - 20, 16 - 50, 800, 1200, 80, 79}, 4, 45},
        Client{783, 555, 1, {1, 16 - 20, 16 - 50, 800, 1200, 78, 55}, 5, 68},
        // At 200 % a step is 20 window pixels; the page is 1600 x 2400.
        Client{800, 790, 2, {2, 16 - 40, 16 - 100, 1600, 2400, 40, 39}, 42, 83},
        // At half size the page fits across and is centred.
        Client{800, 500, 0.5, {0.5, 200, 16 - 25, 400, 600, 160, 100}, 0, 27}));

// A window that grew brings the position back inside the smaller range.
TEST_F(Repaint, APositionBeyondTheRangeComesBackToItsEnd)
{
    doc.ScrollPosY = 40;
    const VisiblePart part = PlaceVisiblePart(view, 800, 1100, 1);
    EXPECT_EQ(doc.ScrollRangeY, 14);
    EXPECT_EQ(doc.ScrollPosY, 14);
    EXPECT_EQ(part.pageY, 1100 - 1200 - 16); // the bottom margin shows under the page
}

TEST_F(Repaint, ZoomToWidthFitsThePageAndItsMargins)
{
    EXPECT_DOUBLE_EQ(ZoomToWidth(view, 832), 1.0);
    EXPECT_DOUBLE_EQ(ZoomToWidth(view, 1632), 2.0);
}

TEST_F(Repaint, TheFirstRepaintEndsStartUp)
{
    FinishRepaint(view);
    EXPECT_EQ(doc.StartupPending, 0);
}

} // namespace
} // namespace qor

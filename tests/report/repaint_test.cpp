#include "report/repaint.h"
#include "support/report_fixture.h"

namespace qor {
namespace {

class Repaint : public test::ReportFixture {};

TEST_F(Repaint, ARecomputeRequestRunsTheComputationOnce)
{
    doc.PracticeType = 11;
    doc.ResistanceConversion = {0, 0, 0, 100, 50, 200, 0};
    doc.RecomputeNeeded = 1;
    RunPendingCompute(view);
    EXPECT_EQ(doc.RecomputeNeeded, 0);
    EXPECT_EQ(view.Results.ResistanceConversion.ProductSum, 35000);

    doc.ResistanceConversion.R1 = 1; // not asked to recompute: the results stay
    RunPendingCompute(view);
    EXPECT_EQ(view.Results.ResistanceConversion.ProductSum, 35000);
}

TEST_F(Repaint, ACancelledCalculationComputesNothing)
{
    doc.PracticeType = -1;
    doc.RecomputeNeeded = 1;
    RunPendingCompute(view);
    EXPECT_EQ(doc.RecomputeNeeded, 0);
}

struct Client {
    int width, height;
    VisiblePart expected;
    int rangeX, rangeY;
};

class VisiblePartOf : public test::ReportFixture, public ::testing::WithParamInterface<Client> {};

TEST_P(VisiblePartOf, FollowsTheClientAreaAndSetsTheRanges)
{
    const Client& c = GetParam();
    doc.ScrollPosX = 2;
    doc.ScrollPosY = 5;
    const VisiblePart part = PlaceVisiblePart(view, c.width, c.height);
    EXPECT_EQ(part.width, c.expected.width);
    EXPECT_EQ(part.height, c.expected.height);
    EXPECT_EQ(part.sourceX, 20);
    EXPECT_EQ(part.sourceY, 50);
    EXPECT_EQ(doc.ScrollRangeX, c.rangeX);
    EXPECT_EQ(doc.ScrollRangeY, c.rangeY);
}

INSTANTIATE_TEST_SUITE_P(Windows, VisiblePartOf,
                         ::testing::Values(Client{1000, 1500, {800, 1200}, 20, 30}, // larger than the page
                                           Client{800, 790, {800, 790}, 0, 41},
                                           Client{783, 555, {783, 555}, 1, 64}));

TEST_F(Repaint, TheFirstRepaintEndsStartUp)
{
    FinishRepaint(view);
    EXPECT_EQ(doc.StartupPending, 0);
}

} // namespace
} // namespace qor

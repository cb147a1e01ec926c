/*
 * Checks zoom steps: NextZoom moves the factor one step up or down, and a fitted factor such as
 * 1.3 goes to its neighbouring step. BoundedZoom clamps a factor into 0.25 to 4.
 */
#include "report/zoom.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct ZoomStep {
    double from;
    int direction;
    double expected;
};

class ZoomStepOf : public ::testing::TestWithParam<ZoomStep> {};

TEST_P(ZoomStepOf, GoesToTheNextStepAndStopsAtTheEnds)
{
    EXPECT_DOUBLE_EQ(NextZoom(GetParam().from, GetParam().direction), GetParam().expected);
}

// A factor at 4 or 0.25 stays put when pushed outward, while 9, beyond the top, steps down to 4.
INSTANTIATE_TEST_SUITE_P(Steps, ZoomStepOf,
                         ::testing::Values(ZoomStep{1, 1, 1.1}, ZoomStep{1, -1, 0.9}, ZoomStep{2, 1, 2.5},
                                           ZoomStep{1.3, 1, 1.5}, ZoomStep{1.3, -1, 1.25}, // fitted to a window
                                           ZoomStep{4, 1, 4}, ZoomStep{0.25, -1, 0.25}, ZoomStep{9, -1, 4}));

TEST(Zoom, IsBoundedToTheSmallestAndLargest)
{
    EXPECT_DOUBLE_EQ(BoundedZoom(0.01), 0.25);
    EXPECT_DOUBLE_EQ(BoundedZoom(1.3), 1.3);
    EXPECT_DOUBLE_EQ(BoundedZoom(12), 4);
}

} // namespace
} // namespace qor

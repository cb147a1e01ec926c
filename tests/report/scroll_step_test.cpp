/*
 * Checks the scroll arithmetic. NextScrollPosition turns a request into a new position for an
 * axis, bounds, thumb and page size. ApplyScrollStep writes that position into the document on the
 * chosen axis. WheelRequest turns a wheel turn into a line request, or into none. The table pins
 * the bounds, the different thumb handling of the two axes, and what happens when the position
 * already lies beyond a range that shrank.
 */
#include "document/CQORDoc.h"
#include "report/report_view.h"
#include "report/scroll_step.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using enum ScrollRequest;
using enum ScrollAxis;

struct Step {
    ScrollAxis axis;
    int position;
    int range;
    ScrollRequest request;
    int thumb;
    int expected;
};

class ScrollStepOf : public ::testing::TestWithParam<Step> {};

TEST_P(ScrollStepOf, MovesWithinTheBoundsOnlyWhereItShould)
{
    const Step& s = GetParam();
    // The minimum here is 0 and a page is 4 steps. So PageForward from 10 gives 14, and from 62 it
    // stops at 64. From 50 in a range of 20, a line back gives 49 while a page forward clamps to
    // 20.
    EXPECT_EQ(NextScrollPosition(s.axis, s.position, 0, s.range, s.request, s.thumb, 4), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ScrollStepOf,
    ::testing::Values(
        Step{Vertical, 5, 64, LineForward, 0, 6}, Step{Vertical, 64, 64, LineForward, 0, 64}, // bottom stays
        Step{Vertical, 5, 64, LineBack, 0, 4}, Step{Vertical, 0, 64, LineBack, 0, 0},         // top stays
        Step{Vertical, 62, 64, PageForward, 0, 64},                                           // stops at the bottom
        Step{Vertical, 10, 64, PageForward, 0, 14}, Step{Vertical, 10, 64, PageBack, 0, 6},
        Step{Vertical, 2, 64, PageBack, 0, 0},
        Step{Vertical, 5, 64, ThumbTrack, 30, 5},   // the page waits for the release
        Step{Vertical, 5, 64, ThumbRelease, 30, 30},
        Step{Horizontal, 1, 3, ThumbTrack, 2, 2},   // the page follows the drag
        Step{Horizontal, 1, 3, ThumbRelease, 3, 1}, // and ignores the final position
        Step{Horizontal, 3, 3, LineForward, 0, 3}, Step{Horizontal, 0, 3, LineForward, 0, 1},
        Step{Horizontal, 1, 3, PageForward, 0, 3}, Step{Horizontal, 3, 3, PageBack, 0, 0},
        Step{Vertical, 5, 64, Other, 40, 5},
        Step{Vertical, 30, 64, ToStart, 0, 0}, Step{Vertical, 30, 64, ToEnd, 0, 64}, // Home, End
        // A range that shrank leaves the position until the user scrolls.
        Step{Vertical, 50, 20, Other, 0, 50}, Step{Vertical, 50, 20, LineForward, 0, 50},
        Step{Vertical, 50, 20, LineBack, 0, 49}, Step{Vertical, 50, 20, PageForward, 0, 20}));

TEST(ScrollStep, AppliesToTheAxisOfTheDocument)
{
    CQORDoc doc;
    doc.ScrollRangeY = 64;
    doc.ScrollRangeX = 3;
    // The last argument is the page size. PageForward moves Y by the whole 7 steps, and
    // LineForward moves X by one.
    ApplyScrollStep(doc, Vertical, PageForward, 0, 7);
    ApplyScrollStep(doc, Horizontal, LineForward, 0, 7);
    EXPECT_EQ(doc.ScrollPosY, 7); // one screen of seven steps
    EXPECT_EQ(doc.ScrollPosX, 1);
}

struct Wheel {
    int viewMode;
    int delta;
    std::optional<ScrollRequest> expected;
};

class WheelOf : public ::testing::TestWithParam<Wheel> {};

TEST_P(WheelOf, ScrollsOneLineOnTheReportOnly)
{
    // Any negative delta, even −480, is a single LineForward, and any positive delta is a
    // LineBack. In the start page mode the wheel asks for nothing.
    EXPECT_EQ(WheelRequest(GetParam().viewMode, GetParam().delta), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelOf,
                         ::testing::Values(Wheel{kReportMode, -120, LineForward}, Wheel{kReportMode, -480, LineForward},
                                           Wheel{kReportMode, 120, LineBack}, Wheel{kReportMode, 1, LineBack},
                                           Wheel{kStartPageMode, -120, std::nullopt},
                                           Wheel{kStartPageMode, 120, std::nullopt}));

} // namespace
} // namespace qor

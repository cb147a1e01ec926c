/*
 * Checks that the printed page rectangle sits at (50, 50), is as wide as the printable width, and
 * is as tall as an 800 × 1100 page scaled to that width, stretched by dpiY / dpiX and truncated.
 */
#include "report/print_layout.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct Printer {
    int width, dpiX, dpiY;
    int expectedHeight;
};

class PrintedPage : public ::testing::TestWithParam<Printer> {};

TEST_P(PrintedPage, IsPrintableWidthWideWithTheHeightOfAnEightHundredByElevenHundredPage)
{
    const PrintedRect rect = PrintedPageRect(GetParam().width, GetParam().dpiX, GetParam().dpiY);
    EXPECT_EQ(rect.x, 50);
    EXPECT_EQ(rect.y, 50);
    EXPECT_EQ(rect.width, GetParam().width);
    EXPECT_EQ(rect.height, GetParam().expectedHeight);
}

// Traced: 4800 · 1100 / 800 = 6600, doubled to 13200 by dpiY = 1200 and halved to 3300 by dpiX =
// 1200.
INSTANTIATE_TEST_SUITE_P(Printers, PrintedPage,
                         ::testing::Values(Printer{4800, 600, 600, 6600},
                                           Printer{4800, 600, 1200, 13200}, // taller pixels: twice as many rows
                                           Printer{4800, 1200, 600, 3300},
                                           Printer{1001, 300, 300, 1376})); // 1376.375 truncates

} // namespace
} // namespace qor

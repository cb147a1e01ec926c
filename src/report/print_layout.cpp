/*
 * Places the printed page at the printable width and the 800 × 1100 aspect.
 */
#include "report/print_layout.h"

namespace qor {

namespace {
constexpr double kPrintAspectWidth = 800;
constexpr double kPrintAspectHeight = 1100;
} // namespace

PrintedRect PrintedPageRect(int printableWidth, int dpiX, int dpiY)
{
    PrintedRect rect;
    rect.width = printableWidth;
    // Width 4800 at 600 dpi both ways gives height 6600.
    rect.height = static_cast<int>(kPrintAspectHeight * printableWidth * dpiY / (kPrintAspectWidth * dpiX));
    return rect;
}

} // namespace qor

#pragma once
// Where the printed page goes: 50 device pixels in from the printable area's corner, as wide as
// the printable area, as high as an 800 x 1100 page of that width.

namespace qor {

struct PrintedRect {
    int x = 50;
    int y = 50;
    int width = 0;
    int height = 0;
};

PrintedRect PrintedPageRect(int printableWidth, int dpiX, int dpiY);

} // namespace qor

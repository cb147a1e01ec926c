#pragma once
// The zoom of the page on the screen: the steps Ctrl + wheel and Ctrl + plus/minus go through.

namespace qor {

inline constexpr double kSmallestZoom = 0.25;
inline constexpr double kLargestZoom = 4;

// The next step up (direction > 0) or down from `zoom`; a zoom between steps (fitted to the
// window) goes to the nearest step that way. Stays within the smallest and largest zoom.
double NextZoom(double zoom, int direction);

// A zoom brought within the smallest and largest.
double BoundedZoom(double zoom);

} // namespace qor

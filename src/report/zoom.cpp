/*
 * Steps the zoom along a fixed ladder and clamps it to the allowed range.
 */
#include "report/zoom.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

constexpr std::array kZoomSteps{0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
constexpr double kSame = 1e-6; // zooms closer than this are one step

} // namespace

double NextZoom(double zoom, int direction)
{
    if (direction > 0) {
        // A zoom within kSame of a step counts as on it, so 1.0 goes up to 1.1; past the last step
        // the largest zoom is returned. A direction of zero or less steps down.
        const auto above = std::find_if(kZoomSteps.begin(), kZoomSteps.end(), [&](double z) { return z > zoom + kSame; });
        return above == kZoomSteps.end() ? kLargestZoom : *above;
    }
    const auto below = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(), [&](double z) { return z < zoom - kSame; });
    return below == kZoomSteps.rend() ? kSmallestZoom : *below;
}

double BoundedZoom(double zoom)
{
    return std::clamp(zoom, kSmallestZoom, kLargestZoom);
}

} // namespace qor

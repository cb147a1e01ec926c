#pragma once
// Where the plot of each chart of the radiator dialogs lies in its bitmap, and the axes it
// spans, so that a dialog can mark the calculation's point on it. The chart sources in
// resources/artwork/practice11 declare the same frames.

#include "document/practice_registry.h"

#include <optional>

namespace qor {

inline constexpr int kTypeChartBitmap = 383;
inline constexpr int kAlphaChartBitmap = 385;
inline constexpr int kBetaChartBitmap = 387;

struct ChartFrame {
    int left, top, right, bottom; // pixels of the bitmap
    double x0, x1, y0, y1;        // axis values at the edges
    bool logX;
};

inline constexpr ChartFrame kTypeChart{40, 10, 432, 244, 100, 50000, 0, 45, true};   // 383: ts − tc over Ф/A
inline constexpr ChartFrame kAlphaChart{30, 24, 224, 372, 10, 50, 0, 100, false};    // 385: αэф over ϑs
inline constexpr ChartFrame kBetaChart{40, 8, 376, 212, 0, 0.55, 1, 3.5, false};     // 387: β over Aи/A

struct ChartPoint {
    double x;
    double y;
};

// The pixel of an axis point; outside the frame for values off the chart.
ChartPoint PlotPoint(const ChartFrame& frame, double x, double y);

// The chart the radiator's type, profile or β″ was read off, with the case's point.
std::optional<ChartReading> RadiatorChartOfAnswer(const GivenAnswer& answer);

} // namespace qor

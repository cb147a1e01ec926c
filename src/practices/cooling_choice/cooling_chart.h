#pragma once
// The chart of the regions where each cooling method is advisable (OBLAST_OXLAGD.bmp):
// permissible overheat Δt (°C) across, lg q (q in W/m²) up. A method suits a heat flux q at an
// overheat Δt when q/Δt lies within the heat-transfer coefficients the method reaches, so
// the region boundaries are curves q = α·Δt; the free-air boundary is the natural convection
// and radiation of a vertical wall. The lower curves are drawn for units and racks, the upper
// ones for large single elements. The picture's source draws the same curves with the same
// axes, and a test holds the two together.
#include <array>
#include <span>

namespace qor {

// Where the axes lie in the picture's pixels and the values at the frame's edges.
struct ChartAxes {
    int left, top, right, bottom; // the plot frame
    double xFrom, xTo;            // Δt at left and right
    double yFrom, yTo;            // lg q at bottom and top
};

inline constexpr ChartAxes kCoolingChartAxes{48, 12, 348, 192, 0, 100, 1, 5};

struct ChartPixel {
    double x;
    double y;
};

// The picture's pixel of (Δt, lg q); off the frame for values off the axes.
ChartPixel CoolingChartPixel(double deltaT, double lgQ);

enum class CurveFamily { Lower, Upper };

inline constexpr int kCoolingBoundaryCount = 8;

// lg q of one boundary (0 = free air's limit … 7 = the last below forced evaporation) at
// Δt > 0.
double CoolingBoundaryLgQ(CurveFamily family, int boundary, double deltaT);

// Region numbers as the legend gives them, from the lowest flux upwards.
std::span<const int> CoolingRegionsUpward();

// The region of the lower curves that holds the point; 0 when there is none (Δt ≤ 0 or a
// value that is not finite).
int CoolingRegion(double deltaT, double lgQ);

// The point lies below the chart's floor, under the limit of free air: no other method is
// wanted, and nothing need be read off the chart.
bool FreeAirBelowChart(double deltaT, double lgQ);

} // namespace qor

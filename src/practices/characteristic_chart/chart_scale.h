#pragma once
// Scaling of the thermal characteristic chart: one range for both axes, so that a unit is as
// long on either, ticks at steps of 0.2, 0.25, 0.5 or 1 times a power of ten, and labels that
// state each tick's value exactly.
#include <optional>
#include <span>
#include <string>

namespace qor {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

struct ChartAxis {
    int E = 0;               // decimal exponent the labels carry (0 for 0.001 ≤ |data| < 10000)
    double min = 0;          // range of the data
    double max = 0;
    double scale = 1;        // 10^E
    double step = 0;         // tick step, in units of scale
    double low = 0;          // first and last tick, in units of scale
    double high = 0;
    double lowAbs = 0;       // the same in data units
    double highAbs = 0;
    int steps = 0;           // tick steps from low to high
    int decimals = 0;        // of every label: as many as the step needs
};

// The tick step for a range (r > 0): 0.2, 0.25, 0.5 or 1 times the power of ten below r.
double NiceStep(double range);

// The one scaling over every coordinate of every finite point; without one, that of zero.
ChartAxis ScaleChartAxis(std::span<const ChartPoint> points);

// The label of tick number `tick` (0 at low); other than zero, with the exponent suffix "·e+4"
// when E is not 0.
std::string FormatTickLabel(const ChartAxis& axis, int tick);

// Where the polyline through the points first reaches `level` in y, linear between points;
// nothing when it never does.
std::optional<double> CrossingAt(std::span<const ChartPoint> points, double level);

} // namespace qor

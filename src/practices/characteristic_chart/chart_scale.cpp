/*
 * Chooses the one scale shared by both axes of the characteristic chart: a power-of-ten exponent
 * for the labels, a rounded step, and low and high ends on whole steps that cover every finite
 * value. It formats tick labels from that scale and finds where the curve first reaches a given
 * level of y.
 */
#include "practices/characteristic_chart/chart_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace qor {

namespace {

// Ticks beyond a sane count can only come from values the scale cannot tell apart.
constexpr double kMostSteps = 1000;

// The x and y values go into one list because both axes share a single range.
std::vector<double> FiniteCoordinates(std::span<const ChartPoint> points)
{
    std::vector<double> coordinates;
    for (const ChartPoint& p : points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            coordinates.push_back(p.x);
            coordinates.push_back(p.y);
        }
    return coordinates;
}

// The exponent of the labels: none while the largest magnitude A lies in [0.001, 10000).
int ExponentOf(double A)
{
    const double l = A > 0 ? std::log10(A) + 3 : 0;
    // l/7 lies in [0, 1) exactly when A lies in [0.001, 10000). A = 25000 gives l ≈ 7.40 and E =
    // 4, A = 0.0002 gives l ≈ −0.70 and E = −4, and A = 0 gives E = 0.
    if (std::floor(l / 7) == 0)
        return 0;
    return static_cast<int>(std::floor(l)) - 3;
}

int DecimalsOf(double step)
{
    int decimals = 0;
    // Counts the decimals needed until step·10^d is whole within a relative tolerance, at most 15;
    // a step of 0.25 gives 2.
    for (double scaled = step; decimals < 15; ++decimals, scaled *= 10)
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled)))
            break;
    return decimals;
}

} // namespace

double NiceStep(double range)
{
    double b = std::pow(10, std::floor(std::log10(range)));
    double c = range / b;
    if (c >= 10) { // log10 fell just short of a whole power of ten
        b *= 10;
        c /= 10;
    }
    // With b the power of ten at or below the range, c lies in [1, 10). A range of 3.4 gives step
    // 0.5, a range of 12 gives 2, and a range of 2.2 gives 0.25.
    const double factor = c < 1.99 ? 0.2 : c < 2.49 ? 0.25 : c < 4.99 ? 0.5 : 1;
    return b * factor;
}

ChartAxis ScaleChartAxis(std::span<const ChartPoint> points)
{
    const std::vector<double> coordinates = FiniteCoordinates(points);
    ChartAxis a;
    if (!coordinates.empty()) {
        const auto [lowest, highest] = std::ranges::minmax_element(coordinates);
        a.min = *lowest;
        a.max = *highest;
    }
    a.E = ExponentOf(std::max(std::abs(a.min), std::abs(a.max)));
    a.scale = std::pow(10, a.E);
    double r = (a.max - a.min) / a.scale;
    // With all values equal, or none finite, the span is zero, and 0.5 gives the step something to
    // work from.
    if (r == 0)
        r = 0.5;
    a.step = NiceStep(r);
    const double stepAbs = a.step * a.scale;
    // The low end is rounded down to a whole multiple of the step, so the first tick label is a
    // round number.
    a.lowAbs = std::floor(a.min / stepAbs) * stepAbs;
    a.low = a.lowAbs / a.scale;
    // Because min/scale + r is max/scale, this counts steps from the low end to the maximum; min
    // 0.3 and max 3.7 give step 0.5, low 0 and ceil(7.4) = 8, so high is 4. The 1e-10 keeps a
    // maximum that lies on a tick from gaining an extra step when the quotient comes out a hair
    // too large.
    const double reach = std::ceil((a.min / a.scale + r - 1e-10 - a.low) / a.step);
    // Non-finite step counts fall back to one, and others are held between 1 and kMostSteps.
    a.steps = std::isfinite(reach) ? static_cast<int>(std::clamp(reach, 1.0, kMostSteps)) : 1;
    a.high = a.low + a.steps * a.step;
    a.highAbs = a.high * a.scale;
    a.decimals = DecimalsOf(a.step);
    return a;
}

std::string FormatTickLabel(const ChartAxis& axis, int tick)
{
    double value = axis.low + tick * axis.step;
    // A sum that should be zero can come out as a tiny negative value, which would print as a
    // negative zero.
    if (std::abs(value) < 1e-9 * axis.step)
        value = 0; // no "-0.0" from rounding
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", axis.decimals, value);
    std::string label = text;
    // Nonzero labels get the exponent appended, so tick 3 on low 0 with step 0.5 reads "1.5", or
    // "1.5·e+4" when E is 4.
    if (axis.E != 0 && value != 0) {
        std::snprintf(text, sizeof text, "·e%+d", axis.E);
        label += text;
    }
    return label;
}

std::optional<double> CrossingAt(std::span<const ChartPoint> points, double level)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const ChartPoint& a = points[i - 1];
        const ChartPoint& b = points[i];
        // Segments are tried in order and the first one whose y span holds the level is used. With
        // fewer than two points, or a level no segment reaches, the result is nullopt, and a NaN y
        // never matches.
        if (std::min(a.y, b.y) <= level && level <= std::max(a.y, b.y)) {
            // A flat segment at the level returns its start. Otherwise interpolation gives x; for
            // (1, 2) to (3, 6) at level 5 that is 1 + 2·3/4 = 2.5.
            if (a.y == b.y)
                return a.x;
            return a.x + (b.x - a.x) * (level - a.y) / (b.y - a.y);
        }
    }
    return std::nullopt;
}

} // namespace qor

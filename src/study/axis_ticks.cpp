/*
 * Chooses a chart axis's range and ticks from data values. SpanOf drops unusable values and then
 * hands the extremes to LinearSpan, which widens them to multiples of a round step, or to LogSpan,
 * which widens them to whole decades. AxisFraction and AxisValue then map between values and
 * places on that span.
 */
#include "study/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// The round step that gives at most `most` steps across the span.
double RoundStep(double span, int most)
{
    // For a span of 37 and most 8, raw is 4.625 and power is 1; 5 is the first factor reaching
    // raw, so the step is 5.
    const double raw = span / std::max(1, most);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

AxisSpan LinearSpan(double low, double high, int most)
{
    if (low == high) { // a flat curve still gets a frame around it
        const double margin = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= margin;
        high += margin;
    }
    const double step = RoundStep(high - low, most);
    // The ends round outward to the step: values 3 to 40 with step 5 give an axis from 0 to 40
    // with ticks 0, 5, …, 40.
    AxisSpan axis{std::floor(low / step) * step, std::ceil(high / step) * step, false, {}};
    const long first = std::lround(axis.low / step);
    const long last = std::lround(axis.high / step);
    for (long i = first; i <= last; ++i)
        axis.ticks.push_back(i * step); // i·step: no drift from repeated addition
    return axis;
}

AxisSpan LogSpan(double low, double high)
{
    // The ends widen to powers of ten, so 3 to 40 spans 1 to 100; values that all sit on one
    // power, say 10, give equal ends, hence the added decade.
    AxisSpan axis{std::pow(10.0, std::floor(std::log10(low))), std::pow(10.0, std::ceil(std::log10(high))), true, {}};
    if (axis.low == axis.high)
        axis.high *= 10;
    const int decades = static_cast<int>(std::lround(std::log10(axis.high / axis.low)));
    // Few decades get 2 and 5 between the powers of ten.
    const bool between = decades <= 3;
    for (int d = 0; d <= decades; ++d) {
        const double power = axis.low * std::pow(10.0, d);
        axis.ticks.push_back(power);
        if (between && d < decades)
            for (double factor : {2.0, 5.0})
                axis.ticks.push_back(factor * power);
    }
    return axis;
}

} // namespace

AxisSpan SpanOf(const std::vector<double>& values, bool log, int most)
{
    double low = INFINITY, high = -INFINITY;
    for (double v : values)
        if (std::isfinite(v) && (!log || v > 0)) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    // With no value left (an empty list, or no positive value on a log axis), a default frame is
    // drawn: 0 to 1, or 1 to 10.
    if (!std::isfinite(low))
        return log ? LogSpan(1, 10) : LinearSpan(0, 1, most);
    return log ? LogSpan(low, high) : LinearSpan(low, high, most);
}

double AxisFraction(const AxisSpan& axis, double value)
{
    if (axis.log)
        return std::log(value / axis.low) / std::log(axis.high / axis.low);
    return (value - axis.low) / (axis.high - axis.low);
}

double AxisValue(const AxisSpan& axis, double fraction)
{
    if (axis.log)
        return axis.low * std::pow(axis.high / axis.low, fraction);
    return axis.low + fraction * (axis.high - axis.low);
}

} // namespace qor

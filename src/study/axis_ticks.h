#pragma once
// The span and the ticks of a study chart's axis: round values (1, 2 or 5 times a power of ten)
// so that every tick label is the exact value of its tick.
#include <vector>

namespace qor {

struct AxisSpan {
    double low = 0;
    double high = 1;
    bool log = false;
    std::vector<double> ticks; // inside [low, high], rising
};

// An axis that takes in every finite value given; a log axis only their positive ones. Ticks are
// at most about `most` in number.
AxisSpan SpanOf(const std::vector<double>& values, bool log, int most = 8);

// Where a value lies along the axis, 0 at low and 1 at high.
double AxisFraction(const AxisSpan& axis, double value);
// The value at a place along the axis: the inverse of AxisFraction.
double AxisValue(const AxisSpan& axis, double fraction);

} // namespace qor

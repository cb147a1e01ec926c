/*
 * Summarises the results of the computed samples. MeanAndDeviationOf works in one pass. QuantileOf
 * expects values already sorted. WilsonInterval gives the share of samples past a limit. Empty
 * input gives not-a-number rather than failing.
 */
#include "study/tolerance_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {

MeanAndDeviation MeanAndDeviationOf(std::span<const double> values)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    if (values.empty())
        return {kNone, kNone};
    // Welford's running sums: no loss of digits when the spread is small against the mean.
    double mean = 0, squares = 0;
    std::size_t n = 0;
    for (const double value : values) {
        ++n;
        const double step = value - mean;
        mean += step / static_cast<double>(n);
        squares += step * (value - mean);
    }
    // A single value has no spread to estimate, so its deviation is 0.
    return {mean, n > 1 ? std::sqrt(squares / static_cast<double>(n - 1)) : 0};
}

double QuantileOf(std::span<const double> sorted, double p)
{
    if (sorted.empty())
        return std::numeric_limits<double>::quiet_NaN();
    // Five values at p = 0.95 put at at 3.8, giving sorted[3] + 0.8·(sorted[4] − sorted[3]); at p
    // = 1, above is clamped to the last index.
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

ShareInterval WilsonInterval(std::size_t k, std::size_t n)
{
    if (n == 0)
        return {std::numeric_limits<double>::quiet_NaN(), 0, 1};
    constexpr double z = 1.959963984540054; // two-sided 95 %
    const double N = static_cast<double>(n);
    const double share = static_cast<double>(k) / N;
    // Worked case: k = 0 of n = 100 gives share 0 with both centre and half near 0.0185, so the
    // interval runs from 0 to about 0.037.
    const double centre = (share + z * z / (2 * N)) / (1 + z * z / N);
    const double half = z / (1 + z * z / N) * std::sqrt(share * (1 - share) / N + z * z / (4 * N * N));
    // None or all past: the interval reaches the end exactly.
    return {share, k == 0 ? 0.0 : std::max(0.0, centre - half), k == n ? 1.0 : std::min(1.0, centre + half)};
}

} // namespace qor

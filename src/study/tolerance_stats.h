#pragma once
// The statistics of a tolerance analysis's samples.
#include <cstddef>
#include <span>

namespace qor {

struct MeanAndDeviation {
    double mean = 0;
    double deviation = 0; // of the sample (n − 1)
};
MeanAndDeviation MeanAndDeviationOf(std::span<const double> values);

// The p-quantile (0..1) of sorted values, interpolated between the neighbouring order statistics.
double QuantileOf(std::span<const double> sorted, double p);

// A share k/n with its 95 % Wilson score interval: sound at shares near 0 or 1 and few samples.
struct ShareInterval {
    double share = 0, low = 0, high = 0;
};
ShareInterval WilsonInterval(std::size_t k, std::size_t n);

} // namespace qor

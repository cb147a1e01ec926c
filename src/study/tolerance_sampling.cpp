/*
 * Fills every sample row from one mt19937_64 seeded once, drawing row by row and input by input,
 * so each value depends only on the seed and its position. Uniform values are scaled from Unit.
 * Normal ones are built by Box–Muller about the bounds' centre, with σ a sixth of the width.
 */
#include "study/tolerance_sampling.h"

#include <cmath>
#include <numbers>
#include <random>

namespace qor {

namespace {

// (0, 1): 53 random bits, never 0, so that the logarithm below is finite.
double Unit(std::mt19937_64& generator)
{
    // The top 53 bits plus one half, times 2⁻⁵³, lie strictly between 0 and 1.
    return (static_cast<double>(generator() >> 11) + 0.5) * 0x1p-53;
}

// A standard normal value by Box and Muller.
double StandardNormal(std::mt19937_64& generator)
{
    const double u = Unit(generator);
    const double v = Unit(generator);
    // Each normal value takes two draws from the generator.
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

double Draw(std::mt19937_64& generator, const ToleranceBounds& bounds, Spread spread)
{
    if (spread == Spread::Normal)
        return bounds.Centre() + (bounds.high - bounds.low) / 6 * StandardNormal(generator);
    return bounds.low + (bounds.high - bounds.low) * Unit(generator);
}

} // namespace

std::vector<std::vector<double>> DrawSamples(std::span<const ToleranceBounds> bounds, Spread spread,
                                             std::size_t samples, std::uint64_t seed)
{
    std::mt19937_64 generator(seed);
    std::vector<std::vector<double>> drawn(samples, std::vector<double>(bounds.size()));
    for (std::vector<double>& sample : drawn)
        for (std::size_t i = 0; i < bounds.size(); ++i)
            sample[i] = Draw(generator, bounds[i], spread);
    return drawn;
}

} // namespace qor

#pragma once
// The inputs of a Monte Carlo run: drawn from a seeded generator whose sequence the language
// fixes, and turned into values by our own arithmetic, so that a seed gives the same samples on
// every machine and however many cores compute them.
#include "study/tolerance_request.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qor {

// samples rows of one value per input, each within its bounds (uniform) or about their centre
// with the half-width as 3σ (normal).
std::vector<std::vector<double>> DrawSamples(std::span<const ToleranceBounds> bounds, Spread spread,
                                             std::size_t samples, std::uint64_t seed);

} // namespace qor

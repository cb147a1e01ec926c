#include "practices/radiation/radiation.h"

namespace qor {

namespace {

constexpr DeclaredRange<RadiationInput, RadiationResults> kRanges[] = {
    // A body larger than its shell sees more of it than all of it.
    {{3, "φ", -kOpenBound, 1, "тело внутри оболочки: F1 ≤ F2"},
     [](const RadiationInput& in, const RadiationResults& r) { return When(in.RadiationCase == kBodyInShell, r.phi); }},
};

} // namespace

std::span<const DeclaredRange<RadiationInput, RadiationResults>> RadiationRanges()
{
    return kRanges;
}

} // namespace qor

/*
 * Computes the radiant exchange of practice 2. It takes both surfaces from areas or diameters,
 * then the temperature function. The chosen case sets the reduced emissivity and α, and the power
 * Q follows from them. ComputeRadiation runs this starting from the previous results, then records
 * which declared ranges the result leaves.
 */
#include "document/computation.h"
#include "document/page_pi.h"
#include "practices/radiation/radiation.h"
#include "reference/radiation_function.h"

#include <cmath>

namespace qor {

RadiationResults ComputeRadiationResults(const RadiationInput& in, RadiationResults r)
{
    // An area is converted mm² → m² by 1e-6. A diameter is converted mm → m and then turned into a
    // circle area; for example 50 mm gives d = 0.05 m and d² = 0.0025.
    if (in.SizeMode == kAreas) {
        r.F1 = in.d1 * 1e-6; // mm² to m²
        r.F2 = in.d2 * 1e-6;
    } else if (in.SizeMode == kDiameters) {
        const double d1 = in.d1 / 1000;
        const double d2 = in.d2 / 1000;
        r.F1 = kPagePi * (d1 * d1) / 4;
        r.F2 = kPagePi * (d2 * d2) / 4;
    }
    // Any other SizeMode leaves F1 and F2 as they were in the results passed in.
    r.f = RadiationFunction(in.t1, in.t2);
    constexpr double kIrradiance = 1; // always 1 for these cases
    switch (in.RadiationCase) {
    case kIntoMedium:
        r.alpha = in.eps1 * r.f * kIrradiance;
        break;
    case kParallelPlanes:
        // Worked example: ε1 = 0.8, ε2 = 0.6 gives 1/(1.25 + 1.667 − 1) ≈ 0.52.
        r.epsPr = 1 / (1 / in.eps1 + 1 / in.eps2 - 1);
        r.alpha = r.epsPr * r.f * kIrradiance;
        break;
    case kBodyInShell:
        r.phi = r.F1 / r.F2;
        r.epsPr = 1 / (1 / in.eps1 + (1 / in.eps2 - 1) * r.phi);
        r.alpha = r.epsPr * r.f * kIrradiance;
        break;
    // Any other case leaves α, ε_пр and φ as they came in, and Q below uses that α.
    default:
        break;
    }
    r.Q = (in.t1 - in.t2) * r.alpha * r.F1;
    return r;
}

RadiationResults ComputeRadiation(const RadiationInput& in, const RadiationResults& previous, Computation& c)
{
    RadiationResults r = ComputeRadiationResults(in, previous);
    // The ranges are checked on the finished results, so they see F1, F2 and α as computed.
    c.RangesLeft = RangesLeftOf(RadiationRanges(), in, r);
    return r;
}

} // namespace qor

/*
 * Decides whether a pass's β″ agrees with the β that the spreading model gives back for its B″,
 * and whether the continue command repeats the β stage.
 */
#include "practices/radiator/beta_agreement.h"

#include "practices/radiator/spreading.h"

#include <cmath>

namespace qor {

double SecondB(const RadiatorInput& in, const RadiatorResults& r, double beta)
{
    return in.Phi * beta / (r.tiTc * r.lambda * r.delta);
}

double ConsistentBeta(const RadiatorInput& in, const RadiatorResults& r)
{
    return ConsistentSpreadingFactor(SecondB(in, r, 1), r.AreaRatio);
}

double ReadBeta(double beta)
{
    // For example, 1.236 → 123.6 → 124 → 1.24.
    return std::round(beta * 100) / 100;
}

bool BetaAgrees(const RadiatorResults& r)
{
    return !std::isfinite(r.betaConsistent) || std::abs(r.betaConsistent - r.beta2) <= 0.05 * r.beta2;
}

bool AnotherBetaPass(const RadiatorResults& r)
{
    return !BetaAgrees(r) && r.betaPasses < kRadiatorBetaPasses;
}

} // namespace qor

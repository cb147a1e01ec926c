#include "document/computation.h"
#include "practices/radiator/beta_agreement.h"
#include "practices/radiator/fin_check.h"
#include "practices/radiator/radiator.h"

#include <cmath>

namespace qor {

namespace {

// The profile chosen on the last stage against the second method; before it nothing is chosen to
// check. Only a ribbed radiator reads the air table.
void CheckChosenProfile(const RadiatorInput& in, RadiatorResults& r, Computation& c)
{
    const bool chosen = c.Stage == kRadiatorLastStage && r.Type == RibbedRadiator;
    r.alphaCheck = chosen ? RibbedAlphaCheck(in, r, c.RowAt(RibbedFilmTemperature(in, r), kMediumAir))
                          : std::nan("");
    c.Checks = {RibbedCheck(r)};
}

} // namespace

void ComputeRadiatorStage(const RadiatorInput& in, int stage, RadiatorResults& r)
{
    switch (stage) {
    case 0:
        r.tiTc = in.tpAllowed - in.tc - (in.Rin + in.Rk) * in.Phi;
        r.beta1 = 1.2;
        r.tsTc1 = r.tiTc / r.beta1;
        break;
    case 1:
        r.A = r.L1 * r.L2;
        r.q = in.Phi / r.A;
        break;
    case 2:
        r.typeZone = CheckTypeChoice(r.Type, r.tsTc1, r.q);
        r.alpha1 = in.Phi / (r.tsTc1 * r.A);
        break;
    case 3: r.profileZone = CheckProfileChoice(r.ProfileNumber, r.tsTc1, r.alpha1); break;
    case 4:
        r.B = r.alpha1 * r.A / (r.lambda * r.delta);
        r.AreaRatio = in.Ai / r.A;
        r.betaPasses = 0;
        break;
    case 5: r.tsTc2 = r.tiTc / r.beta2; break;
    case 6:
        r.typeZone = CheckTypeChoice(r.Type, r.tsTc2, r.q);
        r.alpha2 = in.Phi / (r.tsTc2 * r.A);
        r.betaConsistent = ConsistentBeta(in, r);
        break;
    case 7: r.profileZone = CheckProfileChoice(r.ProfileNumber, r.tsTc2, r.alpha2); break;
    default: break;
    }
}

RadiatorResults ComputeRadiator(const RadiatorInput& in, const RadiatorResults& previous, Computation& c)
{
    RadiatorResults r = previous;
    if (c.Continuing) {
        // A β″ its pass does not give back is asked again; else page after page.
        c.Stage = c.Stage == kRadiatorLastStage && AnotherBetaPass(r) ? kRadiatorBetaStage : c.Stage + 1;
        if (c.Stage > kRadiatorLastStage) {
            c.Stage = 0; // page 1 again, with the results it had
            return r;
        }
        if (!AskForRadiatorStage(in, r, c))
            return r; // page 1 again: its results and ranges stay
    }
    ComputeRadiatorStage(in, c.Stage, r);
    CheckChosenProfile(in, r, c);
    c.RangesLeft = RangesLeftOf(RadiatorRanges(), in, r);
    return r;
}

} // namespace qor

#include "document/computation.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"

#include <cmath>

namespace qor {

SealedCaseApproxResults ApproximateSealedCase(const SealedCaseApproxInput& in, bool continued,
                                              const SealedCaseApproxResults& previous, const PropertyRow& air)
{
    const CaseSize size{in.L1, in.L2, in.h};
    SealedCaseApproxResults r = previous;
    if (continued) {
        r.tk = previous.tNext;
    } else {
        r.Surfaces = SurfacesOf(size);
        r.tk0 = in.tc + in.P / (9 * r.Surfaces.total);
        r.tk = r.tk0;
    }
    r.Heat = HeatTransferOf(size, r.tk, in.tc, in.eps, air);
    r.Sigma = ConductanceOf(r.Surfaces, r.Heat).total;
    // The case settles where the power it gives off at its temperature equals P.
    r.tNext = in.tc + in.P / r.Sigma;
    r.Epsilon = std::abs(r.tNext - r.tk);
    r.Tolerance = in.AccuracyHigh;
    return r;
}

SealedCaseApproxResults ComputeSealedCaseApprox(const SealedCaseApproxInput& in,
                                                const SealedCaseApproxResults& previous, Computation& c)
{
    if (c.Continuing) {
        c.Continued = true;
        ++c.Stage;
    }
    SealedCaseApproxResults r = ApproximateSealedCase(in, c.Continued, previous, c.RowAt(in.tc, kMediumAir));
    c.RangesLeft = RangesLeftOf(SealedCaseApproxRanges(), in, r);
    return r;
}

bool SealedCaseApproxSettled(const SealedCaseApproxInput& in, const SealedCaseApproxResults& r, int /*stage*/)
{
    return r.Epsilon <= in.AccuracyHigh;
}

} // namespace qor

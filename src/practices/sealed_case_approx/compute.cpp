#include "document/computation.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"

#include <cmath>
#include <limits>

namespace qor {

namespace {

bool BalanceAbove(const SealedCaseApproxResults& r)
{
    return r.tBalance > r.tk;
}

// Where the law changes between approximations or radiation dominates, t_c + P/σ overshoots the
// balance by as much as it missed it, or more, and the approximations alternate. The balance lies
// between an approximation and the last one whose balance lay on the other side; once plain
// approximations close in slower than halving that gap would, the next is the mean of the two.
void ChooseNext(bool continued, const SealedCaseApproxResults& previous, SealedCaseApproxResults& r)
{
    const double change = std::abs(r.tBalance - r.tk);
    r.OtherSide = !continued                                 ? std::numeric_limits<double>::quiet_NaN()
                  : BalanceAbove(r) != BalanceAbove(previous) ? previous.tk
                                                              : previous.OtherSide;
    r.Averaged = continued && !std::isnan(r.OtherSide) && change > previous.Epsilon / 2;
    r.tNext = r.Averaged ? (r.tk + r.OtherSide) / 2 : r.tBalance;
    r.Epsilon = std::abs(r.tNext - r.tk);
}

} // namespace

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
        r.tkCheck = BoxTemperature(CaseInAir(size, in.eps, in.tc), in.P);
    }
    r.Heat = HeatTransferOf(size, r.tk, in.tc, in.eps, air);
    r.Sigma = ConductanceOf(r.Surfaces, r.Heat).total;
    // The case settles where the power it gives off at its temperature equals P.
    r.tBalance = in.tc + in.P / r.Sigma;
    ChooseNext(continued, previous, r);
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
    c.Checks = {{kCaseTemperatureStep, kCaseBalanceMethod, "tк", "°C", r.tNext, r.tkCheck, kEveryPage, in.tc}};
    return r;
}

bool SealedCaseApproxSettled(const SealedCaseApproxInput& in, const SealedCaseApproxResults& r, int /*stage*/)
{
    return r.Epsilon <= in.AccuracyHigh;
}

} // namespace qor

#include "document/computation.h"
#include "practices/perforated_case/perforated_case.h"

#include <cmath>

namespace qor {

namespace {

void ComputeSurfacesAndFlow(const PerforatedCaseInput& in, PerforatedCaseResults& r)
{
    const double L1 = in.L1 / 1000, L2 = in.L2 / 1000, h = in.h / 1000, delta = in.delta / 1000;
    const double l1 = in.l1 / 1000, l2 = in.l2 / 1000, hZone = in.hZone / 1000;
    const double FSh = in.FSh / 1e6;
    r.FIn = in.FHoles / 1e6 / 2;
    r.FOut = r.FIn;
    r.SK = 2 * ((L1 + L2) * h + L1 * L2);
    r.SZ = 2 * l1 * l2 + 2 * hZone * (l1 + l2);
    const double VK = L1 * L2 * h;
    r.SZL = 2 * VK * in.KZ / hZone + 2 * std::sqrt(VK * in.KZ * hZone);
    r.Fap = (L2 - 2 * delta) * (h - 2 * delta);
    r.F = r.Fap * (1 - in.KZ);
    // Inlet holes, the zone, the chassis and the outlet holes in series.
    r.R = 1 / (r.FIn * r.FIn) + (0.054 * (r.SZ + r.SK) + 0.27 * r.F) / (r.F * r.F * r.F) + 1 / (FSh * FSh) +
          1.7 / (r.FOut * r.FOut);
    r.G = 1.36 * std::sqrt(h / r.R);
}

void ComputeCoefficients(const PerforatedCaseInput& in, PerforatedCaseResults& r)
{
    r.W = r.G * r.AirRow.cp;
    // The network of the zone, the inner air and the case: zone to air 6·S_З, zone to case
    // 6·S_ЗЛ, case to inner air 6·S_К, case to medium 9·S_К, the air carrying 2·W·ϑ_В away.
    const double radiating = r.SZL / r.SK;
    const double D = radiating * (1 + 4.5 * r.SK / r.W) + (1 + r.SZL / r.SZ) * (2.5 + 4.5 * r.SK / r.W);
    r.FZS = ((1 + 3 * r.SZ / r.W) * (2.5 + radiating) + (3 * r.SK / r.W) * (1.5 + radiating)) / (6 * r.SZ * D);
    r.FKS = (radiating * (1 + 3 * r.SK / r.W) + (3 * r.SZ / r.W) * (1 + radiating)) / (6 * r.SZ * D);
    r.thetaZ = r.FZS * in.P;
    r.thetaK = r.FKS * in.P;
    r.tZ = in.tc + r.thetaZ;
    r.tK = in.tc + r.thetaK;
}

} // namespace

PerforatedCaseResults ComputePerforatedCaseResults(const PerforatedCaseInput& in, const PropertyRow& airRow)
{
    PerforatedCaseResults r;
    ComputeSurfacesAndFlow(in, r);
    r.AirRow = airRow;
    ComputeCoefficients(in, r);
    return r;
}

PerforatedCaseResults ComputePerforatedCase(const PerforatedCaseInput& in, const PerforatedCaseResults&, Computation& c)
{
    PerforatedCaseResults r = ComputePerforatedCaseResults(in, c.RowAt(in.tc, kMediumAir));
    c.RangesLeft = RangesLeftOf(PerforatedCaseRanges(), in, r);
    return r;
}

} // namespace qor

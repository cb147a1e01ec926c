#include "document/computation.h"
#include "document/page_pi.h"
#include "practices/forced_ventilation/forced_ventilation.h"

#include <cmath>

namespace qor {

namespace {

constexpr double kAirDensity = 1.205; // kg/m³, fixed in the convection of the zone

void ComputeGeometry(const ForcedVentilationInput& in, ForcedVentilationResults& r)
{
    const double L1 = in.L1 / 1000, L2 = in.L2 / 1000, h = in.h / 1000;
    const double delta = in.delta / 1000, deltaSh = in.deltaSh / 1000;
    const double d = in.d / 1000, hd = in.hd / 1000, l1 = in.l1 / 1000, l2 = in.l2 / 1000;
    const double partSection = kPagePi * d * d / 4;
    const double m = KnownCount(in.m, kPartCountField);
    r.SD = m * (kPagePi * d * hd + partSection); // mantle and top of each part
    r.SPL = l1 * l2 - m * partSection;
    r.SZVi = r.SD + r.SPL;
    r.SZV = 2 * r.SZVi;
    r.l = 0.5 * kPagePi * d;
    r.VZAN = partSection * hd * m;
    r.KZ = r.VZAN / (L1 * L2 * h);
    r.FAP = (h - 2 * delta) * (L1 - 2 * delta);
    r.F = (1 - r.KZ) * r.FAP;
    // The box that the chassis and the parts on both its sides fill.
    r.SIZL = 2 * (l1 * l2 + (2 * hd + deltaSh) * (l1 + l2));
    r.SK = 2 * ((L1 + L2) * h + L1 * L2);
}

// What the air warms by between inlet and outlet: the power less what the case gives off to the
// medium, σ_КС = 9·S_К, carried away by the flow.
double AirHeating(const ForcedVentilationInput& in, const ForcedVentilationResults& r, double caseOverheat)
{
    const double caseToMedium = 9 * r.SK;
    return (in.P - caseToMedium * caseOverheat) / (r.AirRow.cp * in.G);
}

void ComputeDetailedRegime(const ForcedVentilationInput& in, ForcedVentilationResults& r)
{
    const PropertyRow& air = r.AirRow;
    // Forced convection in the zone, Nu = 0.8·Re^0.5: the Reynolds number takes ν of the row.
    r.Re = in.G * r.l / (kAirDensity * r.F * air.nu);
    r.alphaZV = (0.8 * air.lambda / r.l) * std::sqrt(r.Re);
    r.sigmaZV = r.alphaZV * r.SZV;
    r.B = 1 + 9 * r.SK * r.SK / ((9 * r.SK + in.G * r.SIZL) * r.SZV + r.sigmaZV * r.SK);
    r.FZS = 0.0005 / in.G * r.B + 1 / (r.alphaZV * r.SZV);
    r.AKS = 1 / (9 * r.SK / (6 * r.SIZL) + 1 + r.sigmaZV * r.SK / r.SZV);
    r.FKS = 0.00038 / in.G * r.AKS;
    r.thetaIn = in.tIn - in.tc;
    r.thetaZ = r.AKS * r.thetaIn + r.FZS * in.P;
    r.thetaK = r.AKS * r.thetaIn + r.FKS * in.P;
    const double airHeating = AirHeating(in, r, r.thetaK);
    r.thetaV = r.thetaIn + airHeating / 2;
    r.tZ = r.thetaZ + in.tc;
    r.tK = r.thetaK + in.tc;
    r.tOut = in.tIn + airHeating;
}

void ComputeApproximateRegime(const ForcedVentilationInput& in, ForcedVentilationResults& r)
{
    r.FZSa = 1 / (r.alphaZV * r.SZV) + 0.0003 / in.G;
    r.FKSa = 0.00038 / in.G;
    r.thetaZa = r.FZSa * in.P;
    r.thetaKa = r.FKSa * in.P;
    r.thetaVa = AirHeating(in, r, r.thetaKa) / 2;
    r.tZa = r.thetaZa + in.tc;
    r.tKa = r.thetaKa + in.tc;
    r.tOuta = 2 * r.thetaVa + in.tc;
    r.tVa = r.thetaVa + in.tc;
}

} // namespace

ForcedVentilationResults ComputeForcedVentilationResults(const ForcedVentilationInput& in, const PropertyRow& airRow)
{
    ForcedVentilationResults r;
    ComputeGeometry(in, r);
    r.AirRow = airRow;
    ComputeDetailedRegime(in, r);
    ComputeApproximateRegime(in, r);
    return r;
}

// The continue command only turns the page: the results stay.
ForcedVentilationResults ComputeForcedVentilation(const ForcedVentilationInput& in,
                                                  const ForcedVentilationResults& previous, Computation& c)
{
    if (c.Continuing) {
        c.Stage = c.Stage >= 0 && c.Stage < kForcedVentilationPages - 1 ? c.Stage + 1 : 0;
        return previous;
    }
    ForcedVentilationResults r = ComputeForcedVentilationResults(in, c.RowAt(in.tIn, kMediumAir));
    c.RangesLeft = RangesLeftOf(ForcedVentilationRanges(), in, r);
    return r;
}

} // namespace qor

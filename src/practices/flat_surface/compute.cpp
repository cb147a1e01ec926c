#include "document/computation.h"
#include "practices/flat_surface/flat_surface.h"
#include "reference/free_convection.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

struct Convection {
    double coefficient; // A of the 1/4 law or B of the "1/3" law
    double alpha;
    double power;
};

double OrientationFactor(int orientation)
{
    return orientation == kHorizontalFacingUp     ? kHeatedSideUpFactor
           : orientation == kHorizontalFacingDown ? kHeatedSideDownFactor
                                                  : 1.0;
}

// Convection with the properties of one row, by the law the criterion chose. A surface colder
// than the medium takes heat in with the same coefficient: the power keeps the sign of Δt.
Convection Convect(const FlatSurfaceInput& in, const FlatSurfaceResults& r, const PropertyRow& row)
{
    const double overheat = std::fabs(r.DeltaT);
    Convection c{};
    if (r.QuarterLaw) {
        c.coefficient = QuarterLawFactor(row);
        c.alpha = QuarterLawAlpha(c.coefficient, overheat, r.Size);
    } else {
        c.coefficient = ThirdLawFactor(row);
        c.alpha = ThirdLawAlpha(c.coefficient, overheat);
    }
    c.alpha *= OrientationFactor(in.Orientation);
    c.power = r.DeltaT * c.alpha * r.S;
    return c;
}

void Keep(const Convection& c, bool quarterLaw, double& a, double& b, double& alpha, double& power)
{
    (quarterLaw ? a : b) = c.coefficient;
    alpha = c.alpha;
    power = c.power;
}

// The page's α against the second method's, with the properties of the same row.
void CheckAlpha(const FlatSurfaceInput& in, FlatSurfaceResults& r, Computation& c)
{
    const bool water = in.Medium == kMediumWaterText;
    r.AlphaCheck = AlphaCheck(in, water ? r.WaterRow : r.AirRow);
    c.Checks = {{water ? kWaterAlphaStep : kAirAlphaStep, AlphaCheckMethod(in.Orientation), "α", "Вт/(м²·К)",
                 water ? r.AlphaW : r.AlphaA, r.AlphaCheck}};
}

} // namespace

double DeterminingSize(const FlatSurfaceInput& in)
{
    return (in.Orientation == kVertical ? in.H : std::min(in.L, in.H)) / 1000;
}

// The other medium's results stay as they were.
FlatSurfaceResults ComputeFlatSurface(const FlatSurfaceInput& in, const FlatSurfaceResults& previous, Computation& c)
{
    FlatSurfaceResults r = previous;
    r.S = (in.H / 1000) * (in.L / 1000);
    r.DeltaT = in.t - in.tc;
    r.Size = DeterminingSize(in);
    r.C = LawCriterion(r.Size);
    r.LawThreshold = LawThreshold(r.Size);
    // A plate heated from below keeps a laminar layer: the criterion's 1/3 law does not apply.
    r.QuarterLaw = r.LawThreshold >= std::fabs(r.DeltaT) || in.Orientation == kHorizontalFacingDown;
    r.DeterminingTemperature = (in.t + in.tc) * 0.5;
    if (in.Medium == kMediumWaterText) {
        r.WaterRow = c.RowAt(r.DeterminingTemperature, kMediumWater);
        Keep(Convect(in, r, r.WaterRow), r.QuarterLaw, r.Aw, r.Bw, r.AlphaW, r.Pw);
        r.GrPr = GrashofPrandtl(r.WaterRow, std::fabs(r.DeltaT), r.Size);
    }
    if (in.Medium == kMediumAirText) {
        r.AirRow = c.RowAt(r.DeterminingTemperature, kMediumAir);
        Keep(Convect(in, r, r.AirRow), r.QuarterLaw, r.Aa, r.Ba, r.AlphaA, r.Pa);
        r.GrPr = GrashofPrandtl(r.AirRow, std::fabs(r.DeltaT), r.Size);
    }
    if (in.Medium == kMediumWaterText || in.Medium == kMediumAirText)
        CheckAlpha(in, r, c);
    c.RangesLeft = RangesLeftOf(FlatSurfaceRanges(), in, r);
    return r;
}

} // namespace qor

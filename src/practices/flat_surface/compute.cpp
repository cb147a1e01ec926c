#include "document/CQORDoc.h"
#include "practices/flat_surface/flat_surface.h"
#include "report/report_view.h"

#include <cmath>

namespace qor {

namespace {

struct Convection {
    bool quarterLaw;
    double coefficient; // A of the 1/4 law or B of the "1/3" law
    double alpha;
    double power;
};

double OrientationFactor(int orientation)
{
    return orientation == kHorizontalFacingUp ? 1.3 : orientation == kHorizontalFacingDown ? 0.7 : 1.0;
}

// Convection with the properties of one row: the 1/4 law while c³ ≥ |Δt|, else the "1/3" law
// with exponents 0.3 and 0.6, as the method states it. A surface colder than the medium takes
// heat in with the same coefficient: the power keeps the sign of Δt.
Convection Convect(const FlatSurfaceInput& in, const FlatSurfaceResults& r, const PropertyRow& row)
{
    const double H = in.H / 1000;
    const double L = in.L / 1000;
    const double overheat = std::fabs(r.DeltaT);
    Convection c{};
    c.quarterLaw = r.LawThreshold >= overheat;
    if (c.quarterLaw) {
        c.coefficient = 0.63 * std::pow(row.beta * row.Pr, 0.25) * row.lambda / std::pow(row.nu, 0.5);
        const double size = in.Orientation == kVertical ? H : (L < H ? L : H);
        c.alpha = std::pow(overheat / size, 0.25) * c.coefficient * OrientationFactor(in.Orientation);
    } else {
        c.coefficient = 0.157 * std::pow(row.beta * row.Pr, 0.3) * row.lambda / std::pow(row.nu, 0.6);
        c.alpha = std::pow(overheat, 0.3) * c.coefficient * OrientationFactor(in.Orientation);
    }
    c.power = r.DeltaT * c.alpha * r.S;
    return c;
}

void Keep(const Convection& c, double& a, double& b, double& alpha, double& power)
{
    (c.quarterLaw ? a : b) = c.coefficient;
    alpha = c.alpha;
    power = c.power;
}

} // namespace

void ComputeFlatSurface(ReportView& view)
{
    const FlatSurfaceInput& in = view.Doc.FlatSurface;
    FlatSurfaceResults& r = view.Results.FlatSurface;
    const double L = in.L / 1000;
    r.S = (in.H / 1000) * L;
    r.DeltaT = in.t - in.tc;
    r.C = 840 / L;
    r.LawThreshold = r.C * r.C * r.C;
    view.PropertyRows.ClearRows();
    r.DeterminingTemperature = (in.t + in.tc) * 0.5;
    if (in.Medium == kMediumWaterText) {
        view.PropertyRows.LoadWaterRows();
        r.WaterRow = view.PropertyRows.Row(view.FindPropertyRow(r.DeterminingTemperature, kMediumWater));
        Keep(Convect(in, r, r.WaterRow), r.Aw, r.Bw, r.AlphaW, r.Pw);
    }
    if (in.Medium == kMediumAirText) {
        view.PropertyRows.LoadAirRows();
        r.AirRow = view.PropertyRows.Row(view.FindPropertyRow(r.DeterminingTemperature, kMediumAir));
        Keep(Convect(in, r, r.AirRow), r.Aa, r.Ba, r.AlphaA, r.Pa);
    }
}

} // namespace qor

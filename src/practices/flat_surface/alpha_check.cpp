#include "practices/flat_surface/flat_surface.h"
#include "reference/convection_checks.h"
#include "reference/free_convection.h"

#include <cmath>

namespace qor {

namespace {

// The length each textbook correlation was fitted on: the height of a vertical plate, area over
// perimeter of a horizontal one.
double CorrelationLength(const FlatSurfaceInput& in)
{
    const double h = in.H / 1000, l = in.L / 1000;
    return in.Orientation == kVertical ? h : h * l / (2 * (h + l));
}

double Nusselt(int orientation, double rayleigh, double prandtl)
{
    return orientation == kHorizontalFacingUp     ? HeatedUpNu(rayleigh)
           : orientation == kHorizontalFacingDown ? HeatedDownNu(rayleigh)
                                                  : ChurchillChuNu(rayleigh, prandtl);
}

} // namespace

const char* AlphaCheckMethod(int orientation)
{
    return orientation == kHorizontalFacingUp     ? "Ллойда–Морана"
           : orientation == kHorizontalFacingDown ? "0.52·Ra^1/5"
                                                  : "Черчилля–Чу";
}

double AlphaCheck(const FlatSurfaceInput& in, const PropertyRow& row)
{
    const double length = CorrelationLength(in);
    const double rayleigh = GrashofPrandtl(row, std::fabs(in.t - in.tc), length);
    return Nusselt(in.Orientation, rayleigh, row.Pr) * row.lambda / length;
}

} // namespace qor

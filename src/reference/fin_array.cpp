#include "reference/fin_array.h"

#include "reference/convection_checks.h"
#include "reference/free_convection.h"
#include "reference/radiation_function.h"

#include <cmath>

namespace qor {

namespace {

// Whole pitches on the base; the tolerance keeps a base of an exact number of pitches whole.
double FinCount(const FinArray& a)
{
    return std::floor(a.width / a.pitch + 1e-9);
}

// The channel's α on its walls, Nu = α·s/λ on the spacing s.
double ChannelAlpha(const FinArray& a, double overheat, const PropertyRow& air)
{
    const double spacing = a.pitch - a.finThickness;
    const double elenbaas = GrashofPrandtl(air, std::fabs(overheat), spacing) * spacing / a.length;
    return ParallelPlatesNu(elenbaas) * air.lambda / spacing;
}

} // namespace

double FinArrayAlpha(const FinArray& a, double overheat, double ambient, const PropertyRow& air)
{
    const double fins = FinCount(a);
    const double alpha = ChannelAlpha(a, overheat, air);
    const double m = std::sqrt(2 * alpha / (a.conductivity * a.finThickness));
    const double finFaces = 2 * fins * a.finHeight * a.length;
    const double baseBetween = (a.width - fins * a.finThickness) * a.length;
    const double convection = alpha * (FinEfficiency(m * a.finHeight) * finFaces + baseBetween);
    const double envelope = a.width * a.length + 2 * a.finHeight * (a.width + a.length);
    const double radiation = a.emissivity * RadiationFunction(ambient + overheat, ambient) * envelope;
    return (convection + radiation) / (a.width * a.length);
}

} // namespace qor

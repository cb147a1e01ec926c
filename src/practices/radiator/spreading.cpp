#include "practices/radiator/spreading.h"

#include "reference/bessel.h"
#include "reference/bracketed_root.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace qor {

double SpreadingFactor(double B, double areaRatio)
{
    if (!(areaRatio > 0))
        return std::numeric_limits<double>::infinity();
    if (areaRatio >= 1 || !(B > 0))
        return 1;
    const double b = std::sqrt(B / std::numbers::pi); // disc radius over the length sqrt(λδ/αэф)
    const double a = b * std::sqrt(areaRatio);       // source radius on the same scale
    const double D = BesselK1(a) - BesselI1(a) * BesselK1(b) / BesselI1(b);
    return (1 - 2 * BesselI1(a) * D) / areaRatio;
}

double ConsistentSpreadingFactor(double bPerBeta, double areaRatio)
{
    if (!(areaRatio > 0 && areaRatio < 1 && bPerBeta > 0))
        return SpreadingFactor(bPerBeta, areaRatio); // 1 whatever B, or no finite β
    // The model's β lies between 1 and 1/areaRatio: above the root it gives back less than it
    // was found from, below more.
    const double high = 1 / areaRatio;
    return BracketedRoot([&](double beta) { return SpreadingFactor(bPerBeta * beta, areaRatio) - beta; }, 1, high,
                         1e-12 * high);
}

} // namespace qor

#include "practices/radiator/spreading.h"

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
    const double D = std::cyl_bessel_k(1.0, a) - std::cyl_bessel_i(1.0, a) * std::cyl_bessel_k(1.0, b) /
                                                     std::cyl_bessel_i(1.0, b);
    return (1 - 2 * std::cyl_bessel_i(1.0, a) * D) / areaRatio;
}

} // namespace qor

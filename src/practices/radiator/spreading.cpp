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

double ConsistentSpreadingFactor(double bPerBeta, double areaRatio)
{
    if (!(areaRatio > 0 && areaRatio < 1 && bPerBeta > 0))
        return SpreadingFactor(bPerBeta, areaRatio); // 1 whatever B, or no finite β
    // The model's β lies between 1 and 1/areaRatio: above the root it gives back less than it
    // was found from, below more. Regula falsi, with the Illinois halving of an end that stays,
    // closes the bracket in a few steps where halving it would take forty: each step costs four
    // Bessel functions, and a tolerance analysis takes this root for every sample.
    const auto excess = [&](double beta) { return SpreadingFactor(bPerBeta * beta, areaRatio) - beta; };
    double low = 1, high = 1 / areaRatio;
    double fLow = excess(low), fHigh = excess(high);
    int stayed = 0; // which end stayed last: -1 low, +1 high
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double next = fLow == fHigh ? (low + high) / 2 : high - fHigh * (high - low) / (fHigh - fLow);
        const double fNext = excess(next);
        if (fNext == 0)
            return next;
        if (fNext > 0) {
            low = next, fLow = fNext;
            fHigh = stayed == 1 ? fHigh / 2 : fHigh;
            stayed = 1;
        } else {
            high = next, fHigh = fNext;
            fLow = stayed == -1 ? fLow / 2 : fLow;
            stayed = -1;
        }
    }
    return (low + high) / 2;
}

} // namespace qor

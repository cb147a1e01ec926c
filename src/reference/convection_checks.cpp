/*
 * Evaluates the reference correlations that check the page's own laws. Each one is a closed-form
 * function of dimensionless numbers and keeps no state. The case balance and the fin array checks
 * form Ra, Re and Pr first and pass them in.
 */
#include "reference/convection_checks.h"

#include <cmath>

namespace qor {

namespace {

// The limit is inclusive: Ra of exactly 10⁷ still takes the 1/4 law.
constexpr double kUpperLaminarLimit = 1e7; // Lloyd–Moran: the 1/4 law below, the 1/3 law above

} // namespace

double ChurchillChuNu(double rayleigh, double prandtl)
{
    // For Pr 0.7: 0.492/0.7 = 0.703, raised to the 9/16 that is 0.820, and 1.820 raised to the
    // 8/27 gives a shape of about 1.194.
    const double shape = std::pow(1 + std::pow(0.492 / prandtl, 9.0 / 16), 8.0 / 27);
    const double root = 0.825 + 0.387 * std::pow(rayleigh, 1.0 / 6) / shape;
    return root * root;
}

double HeatedUpNu(double rayleigh)
{
    // The two laws do not meet at the limit. At Ra 10⁷ the first gives 0.54·10^1.75 ≈ 30.4 and the
    // second gives 0.15·10^(7/3) ≈ 32.3.
    return rayleigh <= kUpperLaminarLimit ? 0.54 * std::pow(rayleigh, 0.25) : 0.15 * std::cbrt(rayleigh);
}

double HeatedDownNu(double rayleigh)
{
    return 0.52 * std::pow(rayleigh, 0.2);
}

double GnielinskiNu(double reynolds, double prandtl)
{
    // The log is natural. At Re 10⁴: 0.790·9.21 − 1.64 = 5.64, so f = 1/31.8 ≈ 0.0315.
    const double friction = std::pow(0.790 * std::log(reynolds) - 1.64, -2);
    const double eighth = friction / 8;
    return eighth * (reynolds - 1000) * prandtl /
           (1 + 12.7 * std::sqrt(eighth) * (std::pow(prandtl, 2.0 / 3) - 1));
}

double HausenNu(double reynolds, double prandtl, double diameterOverLength)
{
    const double graetz = reynolds * prandtl * diameterOverLength;
    // As Gz goes to zero, Nu falls back to 3.66, the fully developed value.
    return 3.66 + 0.0668 * graetz / (1 + 0.04 * std::pow(graetz, 2.0 / 3));
}

double ParallelPlatesNu(double elenbaas)
{
    // The narrow-channel and single-plate limits combine as a root of the sum of their inverse
    // squares.
    return 1 / std::sqrt(576 / (elenbaas * elenbaas) + 2.873 / std::sqrt(elenbaas));
}

double FinEfficiency(double mL)
{
    // The zero case is separate because tanh(0)/0 would be 0/0; the limit there is 1.
    return mL == 0 ? 1 : std::tanh(mL) / mL;
}

} // namespace qor

#include "reference/bessel.h"

#include <cmath>
#include <numbers>

namespace qor {

namespace {

// Up to here the series add without cancelling: K1(2) = 0.14 against terms about 1.
constexpr double kSeriesLimit = 2;

// Σ (x²/4)^k / (k!(k+1)!) · g(k) for k = 0, 1, …, each term from the last.
template <class Weight>
double Series(double x, Weight weight)
{
    const double q = x * x / 4;
    double term = 1, sum = 0;
    for (int k = 0; k < 60; ++k) {
        const double add = term * weight(k);
        sum += add;
        if (std::abs(add) <= 1e-17 * std::abs(sum))
            break;
        term *= q / ((k + 1) * (k + 2));
    }
    return sum;
}

} // namespace

double BesselI1(double x)
{
    if (!(std::abs(x) <= 20)) // beyond, the library's form: no overflow of the terms to mind
        return std::cyl_bessel_i(1.0, x);
    return x / 2 * Series(x, [](int) { return 1.0; });
}

double BesselK1(double x)
{
    if (!(x > 0 && x <= kSeriesLimit))
        return std::cyl_bessel_k(1.0, x);
    // ψ(k + 1) + ψ(k + 2) = −2γ + 2H(k) + 1/(k + 1), with the harmonic number H(k) carried along.
    double harmonic = 0;
    const double sum = Series(x, [&](int k) {
        const double psi = -2 * std::numbers::egamma + 2 * harmonic + 1.0 / (k + 1);
        harmonic += 1.0 / (k + 1);
        return psi;
    });
    return 1 / x + std::log(x / 2) * BesselI1(x) - x / 4 * sum;
}

} // namespace qor

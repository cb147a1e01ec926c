#pragma once
// The root of a function that changes sign between two points: regula falsi with the Illinois
// halving of an end that stays, which closes the bracket in a few steps where halving it would
// take forty. Our balances are smooth but cost transcendental functions at every step, and a
// tolerance analysis solves them for every sample.
#include <cmath>

namespace qor {

// f(low) and f(high) of opposite signs (or zero); the root to within width of the bracket.
template <class F>
double BracketedRoot(F f, double low, double high, double width)
{
    double fLow = f(low), fHigh = f(high);
    int stayed = 0; // the end that stayed at the last step: -1 low, +1 high
    for (int i = 0; i < 200 && std::abs(high - low) > width; ++i) {
        const double next = fLow == fHigh ? (low + high) / 2 : high - fHigh * (high - low) / (fHigh - fLow);
        const double fNext = f(next);
        if (fNext == 0)
            return next;
        if ((fNext > 0) == (fLow > 0)) {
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

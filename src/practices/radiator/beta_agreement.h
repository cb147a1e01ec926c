#pragma once
// Whether β″ agrees with the second approximation it gives: its overheat (tи − tс)/β″ sets αэф″
// and so B″, for which the spreading model gives a β of its own. A pass whose β″ differs from
// that by more than 5 % is passed again with the consistent β, at most ten passes in all.
#include "practices/radiator/input.h"
#include "practices/radiator/results.h"

namespace qor {

inline constexpr int kRadiatorBetaStage = 5;
inline constexpr int kRadiatorBetaPasses = 10;

// B″ = αэф″·A/(λ·δ) of a pass with this β″.
double SecondB(const RadiatorInput& in, const RadiatorResults& r, double beta);
// The β″ whose pass gives it back.
double ConsistentBeta(const RadiatorInput& in, const RadiatorResults& r);
// β to two decimals, as one reads it off the chart.
double ReadBeta(double beta);
// The pass's β″ lies within 5 % of the consistent β, or that β is not defined.
bool BetaAgrees(const RadiatorResults& r);
// The pass disagrees and fewer than ten were made: the continue command passes again.
bool AnotherBetaPass(const RadiatorResults& r);

} // namespace qor

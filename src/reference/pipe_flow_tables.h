#pragma once
// Empirical correction factors of heat transfer in a pipe. No table interpolates: an argument
// interval maps to the value printed at the interval's upper end; beyond a table the user is
// asked for the value ("Нет стандартных значений").
#include "document/prompts.h"

#include <array>
#include <span>

namespace qor {

// One step (previous upper, upper] of a one-argument table.
struct FactorStep {
    double upper;
    double factor;
};

// ε'l of laminar flow by x = l/d.
std::span<const FactorStep> LaminarLengthTable();
// K0 of transitional flow by x = Re/1000; the last step is open at its upper end (x < 10).
std::span<const FactorStep> TransitionalKTable();

inline constexpr int kTurbulentColumnCount = 5; // Re 10⁴, 2·10⁴, 5·10⁴, 10⁵, 10⁶

// ε_l of turbulent flow: a row of x = l/d, one value per Reynolds-number column.
struct TurbulentRow {
    double lower;
    double upper;
    std::array<double, kTurbulentColumnCount> factors;
};
std::span<const TurbulentRow> TurbulentLengthTable();

// ε'l for l/d; above 50 asks with CErrorEL_4, which names the medium (kMediumWater,
// kMediumAir; proposed 1, also the answer to Esc). NaN for an unknown l/d, without asking.
double LaminarLengthFactor(double l, double d, int medium, Prompts& prompts);

// K0 for Re; above Re = 10000 asks with CErrorK_4 (proposed 33.3, also the answer to Esc).
// NaN for an unknown Re, without asking.
double TransitionalFactorK(double reynolds, Prompts& prompts);

// ε_l for l/d in the column chosen by the caller; −1 when the table has no value (l/d ≥ 50,
// or a column outside 0..4), for the caller to ask with CErrorELTUR_4.
double TurbulentLengthFactor(double l, double d, int column);

} // namespace qor

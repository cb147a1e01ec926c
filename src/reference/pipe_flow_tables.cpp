#include "reference/pipe_flow_tables.h"

#include "document/questions.h"

#include <cmath>

namespace qor {

namespace {

constexpr std::array<FactorStep, 8> kLaminarSteps{{
    {1, 1.9}, {2, 1.7}, {5, 1.44}, {10, 1.28}, {15, 1.17}, {20, 1.13}, {30, 1.05}, {50, 1},
}};

constexpr std::array<FactorStep, 11> kTransitionalSteps{{
    {2.1, 1.9}, {2.2, 2.2}, {2.3, 3.3}, {2.4, 3.8}, {2.5, 4.4}, {3, 6}, {4, 10.3}, {5, 15.5},
    {6, 19.5}, {8, 27}, {10, 33.3},
}};

// Rows 0 and 1 are open intervals; the others include their lower bound.
constexpr std::array<TurbulentRow, 8> kTurbulentRows{{
    {0, 1, {1.65, 1.51, 1.34, 1.28, 1.14}},
    {1, 2, {1.5, 1.4, 1.27, 1.22, 1.11}},
    {2, 5, {1.34, 1.27, 1.18, 1.15, 1.08}},
    {5, 10, {1.23, 1.18, 1.13, 1.1, 1.05}},
    {10, 15, {1.17, 1.13, 1.1, 1.08, 1.04}},
    {15, 20, {1.13, 1.1, 1.08, 1.06, 1.03}},
    {20, 30, {1.07, 1.05, 1.04, 1.03, 1.02}},
    {30, 50, {1, 1, 1, 1, 1}},
}};

constexpr double kLaminarProposed = 1;
constexpr double kTransitionalProposed = 33.3;

// The first step whose upper end is not below x. x ≤ 0 has no step in the tables; it takes
// the nearest one, the first. An unknown x (NaN) finds an unknown factor.
double StepFactor(std::span<const FactorStep> steps, double x)
{
    if (std::isnan(x))
        return x;
    if (!(x > 0))
        return steps.front().factor;
    for (const FactorStep& step : steps)
        if (x <= step.upper)
            return step.factor;
    return steps.back().factor;
}

} // namespace

std::span<const FactorStep> LaminarLengthTable()
{
    return kLaminarSteps;
}

std::span<const FactorStep> TransitionalKTable()
{
    return kTransitionalSteps;
}

std::span<const TurbulentRow> TurbulentLengthTable()
{
    return kTurbulentRows;
}

double LaminarLengthFactor(double l, double d, int medium, Prompts& prompts)
{
    const double x = l / d;
    if (x > kLaminarSteps.back().upper)
        return AskOne(prompts, MissingValue(kLaminarFactorQuestion, {x, static_cast<double>(medium)}, kLaminarProposed))
            .value_or(kLaminarProposed);
    return StepFactor(kLaminarSteps, x);
}

double TransitionalFactorK(double reynolds, Prompts& prompts)
{
    // Thousands of Re by division: Re = 2300 must land on the bound 2.3 itself, which
    // Re·0.001 overshoots by one unit in the last place.
    const double x = reynolds / 1000;
    if (x > kTransitionalSteps.back().upper)
        return AskOne(prompts, MissingValue(kTransitionalFactorQuestion, {reynolds}, kTransitionalProposed))
            .value_or(kTransitionalProposed);
    // x = 10 itself belongs to no step; the nearest one is the last.
    return StepFactor(kTransitionalSteps, x);
}

double TurbulentLengthFactor(double l, double d, int column)
{
    const double x = l / d;
    if (column < 0 || column >= kTurbulentColumnCount || x >= kTurbulentRows.back().upper || x != x)
        return -1;
    const auto at = static_cast<std::size_t>(column);
    // l/d = 1 and l/d ≤ 0 lie in no row; the nearest row is the first.
    if (x <= 1)
        return kTurbulentRows[0].factors[at];
    if (x < 2)
        return kTurbulentRows[1].factors[at];
    for (const TurbulentRow& row : std::span(kTurbulentRows).subspan(2))
        if (x >= row.lower && x < row.upper)
            return row.factors[at];
    return -1;
}

} // namespace qor

#include "practices/cooling_choice/cooling_chart.h"
#include "practices/cooling_choice/cooling_choice.h"

namespace qor {

namespace {

using Input = CoolingChoiceInput;
using Results = CoolingChoiceResults;
constexpr ChartAxes kChart = kCoolingChartAxes;
constexpr double kHighestTabulatedPressure = 0.63; // 10⁵ Pa, the last column of the Kp table

constexpr DeclaredRange<Input, Results> kRanges[] = {
    {{7, "H", -kOpenBound, kHighestTabulatedPressure, "таблица коэффициента Kp"},
     [](const Input& in, const Results&) { return std::optional(in.H); }},
    {{10, "Δt_c", kChart.xFrom, kChart.xTo, "поле графика областей охлаждения"},
     [](const Input&, const Results& r) { return std::optional(r.DeltaT_c); }},
    {{10, "lg q", kChart.yFrom, kChart.yTo, "поле графика областей охлаждения"},
     [](const Input&, const Results& r) { return std::optional(r.LgQ); }},
};

} // namespace

std::span<const DeclaredRange<CoolingChoiceInput, CoolingChoiceResults>> CoolingChoiceRanges()
{
    return kRanges;
}

} // namespace qor

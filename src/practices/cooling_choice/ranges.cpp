#include "practices/cooling_choice/cooling_chart.h"
#include "practices/cooling_choice/cooling_choice.h"

namespace qor {

namespace {

using Input = CoolingChoiceInput;
using Results = CoolingChoiceResults;
constexpr ChartAxes kChart = kCoolingChartAxes;

// Above the Kp table the prompt proposes 1, the factor of normal pressure: nothing is stretched.
constexpr DeclaredRange<Input, Results> kRanges[] = {
    {{10, "Δt_c", kChart.xFrom, kChart.xTo, "поле графика областей охлаждения"},
     [](const Input&, const Results& r) { return std::optional(r.DeltaT_c); }},
    // A flux below the floor under free air's limit is read without the chart (the page says so).
    {{10, "lg q", kChart.yFrom, kChart.yTo, "поле графика областей охлаждения"},
     [](const Input&, const Results& r) { return When(!FreeAirBelowChart(r.DeltaT_c, r.LgQ), r.LgQ); }},
};

} // namespace

std::span<const DeclaredRange<CoolingChoiceInput, CoolingChoiceResults>> CoolingChoiceRanges()
{
    return kRanges;
}

} // namespace qor

#include "practices/radiator/chart_frames.h"
#include "practices/radiator/radiator.h"

namespace qor {

namespace {

using Input = RadiatorInput;
using Results = RadiatorResults;

template <double Results::*Field>
std::optional<double> Found(const Input&, const Results& r)
{
    return r.*Field;
}

constexpr const char* kTypeChartField = "поле графика типа радиатора";
constexpr const char* kFinChartField = "поле графика типа оребрения";
constexpr const char* kBetaChartField = "поле графика β";

// Each chart's point on the page whose step sends the user to the chart, `page` being the
// stage: the type (pages 2 and 6), the fins (pages 3 and 7), β″ (pages 5 and 6). An overheat
// (ts-tc)′ outside 10…50 ends the calculation before page 3, so only the second one is compared
// with that axis of the fin chart.
// The type is read off its chart: its field holds every type the method knows for free
// convection, so a point beyond it has no radiator type.
constexpr DeclaredRange<Input, Results> kRanges[] = {
    {{3, "q", kTypeChart.x0, kTypeChart.x1, kTypeChartField, 1, nullptr, true}, Found<&Results::q>},
    {{3, "(ts − tс)′", kTypeChart.y0, kTypeChart.y1, kTypeChartField, 1, nullptr, true}, Found<&Results::tsTc1>},
    {{3, "αэф", kAlphaChart.y0, kAlphaChart.y1, kFinChartField, 2}, Found<&Results::alpha1>},
    {{3, "Aи/A", kBetaChart.x0, kBetaChart.x1, kBetaChartField, 4}, Found<&Results::AreaRatio>},
    {{1, "β″", kBetaChart.y0, kBetaChart.y1, kBetaChartField, 5}, Found<&Results::beta2>},
    {{3, "q", kTypeChart.x0, kTypeChart.x1, kTypeChartField, 5, nullptr, true}, Found<&Results::q>},
    {{3, "(ts − tс)″", kTypeChart.y0, kTypeChart.y1, kTypeChartField, 5, nullptr, true}, Found<&Results::tsTc2>},
    {{3, "(ts − tс)″", kAlphaChart.x0, kAlphaChart.x1, kFinChartField, 6}, Found<&Results::tsTc2>},
    {{3, "αэф", kAlphaChart.y0, kAlphaChart.y1, kFinChartField, 6}, Found<&Results::alpha2>},
};

} // namespace

std::span<const DeclaredRange<RadiatorInput, RadiatorResults>> RadiatorRanges()
{
    return kRanges;
}

} // namespace qor

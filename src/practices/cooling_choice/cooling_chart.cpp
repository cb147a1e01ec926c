#include "practices/cooling_choice/cooling_chart.h"

#include <cmath>

namespace qor {

namespace {

// Natural convection (Churchill–Chu) and radiation of a vertical wall at 20 °C ambient,
// lg q by lg Δt; the lower curve for a 0.5 m wall with ε = 0.3, the upper one for a 0.05 m
// wall with ε = 0.95. Between the nodes lg q runs straight in lg Δt.
struct NaturalAirNode {
    double deltaT;
    double lower;
    double upper;
};
constexpr std::array<NaturalAirNode, 6> kNaturalAir{{
    {5, 1.32, 1.70}, {10, 1.67, 2.04}, {20, 2.02, 2.39}, {40, 2.38, 2.75}, {60, 2.60, 2.97}, {100, 2.89, 3.25},
}};

// α, W/(m²·K), of the boundaries above free air: the limit of free air (25), the start of
// forced liquid (50), the limit of forced air (150), then the steps of evaporative cooling.
constexpr std::array<double, kCoolingBoundaryCount - 1> kBoundaryAlpha{25, 50, 150, 500, 2500, 5000, 20000};

// The upper curves lie as far above the lower ones as the two natural-air curves do.
constexpr double kUpperFluxRatio = 2.35;

constexpr std::array<int, kCoolingBoundaryCount + 1> kRegionsUpward{1, 2, 3, 4, 6, 7, 8, 9, 5};

double NaturalAirLgQ(CurveFamily family, double deltaT)
{
    const auto value = [family](const NaturalAirNode& node) {
        return family == CurveFamily::Lower ? node.lower : node.upper;
    };
    // The segment holding Δt; beyond the end nodes the end segments run on.
    std::size_t i = 1;
    while (i + 1 < kNaturalAir.size() && deltaT > kNaturalAir[i].deltaT)
        ++i;
    const NaturalAirNode& a = kNaturalAir[i - 1];
    const NaturalAirNode& b = kNaturalAir[i];
    const double share = std::log10(deltaT / a.deltaT) / std::log10(b.deltaT / a.deltaT);
    return value(a) + share * (value(b) - value(a));
}

} // namespace

ChartPixel CoolingChartPixel(double deltaT, double lgQ)
{
    const ChartAxes& a = kCoolingChartAxes;
    return {a.left + (deltaT - a.xFrom) / (a.xTo - a.xFrom) * (a.right - a.left),
            a.bottom - (lgQ - a.yFrom) / (a.yTo - a.yFrom) * (a.bottom - a.top)};
}

double CoolingBoundaryLgQ(CurveFamily family, int boundary, double deltaT)
{
    if (boundary == 0)
        return NaturalAirLgQ(family, deltaT);
    const double ratio = family == CurveFamily::Upper ? kUpperFluxRatio : 1;
    return std::log10(kBoundaryAlpha[static_cast<std::size_t>(boundary - 1)] * ratio * deltaT);
}

std::span<const int> CoolingRegionsUpward()
{
    return kRegionsUpward;
}

int CoolingRegion(double deltaT, double lgQ)
{
    if (!(deltaT > 0) || !std::isfinite(deltaT) || !std::isfinite(lgQ))
        return 0;
    int below = 0;
    while (below < kCoolingBoundaryCount && lgQ >= CoolingBoundaryLgQ(CurveFamily::Lower, below, deltaT))
        ++below;
    return kRegionsUpward[static_cast<std::size_t>(below)];
}

bool FreeAirBelowChart(double deltaT, double lgQ)
{
    return lgQ < kCoolingChartAxes.yFrom && CoolingRegion(deltaT, lgQ) == kRegionsUpward.front();
}

} // namespace qor

#include "practices/perforated_case/perforated_case.h"

namespace qor {

namespace {

constexpr double kHighestZoneOverheat = 100; // K

constexpr DeclaredRange<PerforatedCaseInput, PerforatedCaseResults> kRanges[] = {
    // c_p of the air that the flow's conductance W takes, at the inlet air's temperature.
    {{7, "t_c", kAirTableFirst, kAirTableLast, "таблица свойств воздуха"},
     [](const PerforatedCaseInput& in, const PerforatedCaseResults&) { return std::optional(in.tc); }},
    // The network takes fixed coefficients, 6 W/(m²·K) inside and 9 to the medium: free
    // convection and radiation of a few tens of kelvins. Far hotter, radiation alone grows
    // several times over and they no longer stand for the zone.
    {{10, "ϑ_З", -kOpenBound, kHighestZoneOverheat, "постоянные коэффициенты 6 и 9 Вт/(м²·К)"},
     [](const PerforatedCaseInput&, const PerforatedCaseResults& r) { return std::optional(r.thetaZ); }},
};

} // namespace

std::span<const DeclaredRange<PerforatedCaseInput, PerforatedCaseResults>> PerforatedCaseRanges()
{
    return kRanges;
}

} // namespace qor

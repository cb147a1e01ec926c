#include "practices/perforated_case/perforated_case.h"

namespace qor {

namespace {

constexpr DeclaredRange<PerforatedCaseInput, PerforatedCaseResults> kRanges[] = {
    // c_p of the air that the flow's conductance W takes, at the inlet air's temperature.
    {{7, "t_c", kAirTableFirst, kAirTableLast, "таблица свойств воздуха"},
     [](const PerforatedCaseInput& in, const PerforatedCaseResults&) { return std::optional(in.tc); }},
};

} // namespace

std::span<const DeclaredRange<PerforatedCaseInput, PerforatedCaseResults>> PerforatedCaseRanges()
{
    return kRanges;
}

} // namespace qor

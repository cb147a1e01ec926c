#include "practices/forced_ventilation/forced_ventilation.h"

namespace qor {

namespace {

using Input = ForcedVentilationInput;
using Results = ForcedVentilationResults;

// Each page numbers its own steps: the physics page is stage 1, the approximate one stage 2.
constexpr DeclaredRange<Input, Results> kRanges[] = {
    {{1, "t_вх", kAirTableFirst, kAirTableLast, "таблица свойств воздуха", 1},
     [](const Input& in, const Results&) { return std::optional(in.tIn); }},
    {{5, "t_ВЫХ − t_З", -kOpenBound, 0, "теплообмен зоны с воздухом", 1},
     [](const Input&, const Results& r) { return std::optional(r.tOut - r.tZ); }},
    {{4, "t_В", kAirTableFirst, kAirTableLast, "таблица свойств воздуха", 2},
     [](const Input&, const Results& r) { return std::optional(r.tVa); }},
    {{4, "t_ВЫХ − t_З", -kOpenBound, 0, "теплообмен зоны с воздухом", 2},
     [](const Input&, const Results& r) { return std::optional(r.tOuta - r.tZa); }},
};

} // namespace

std::span<const DeclaredRange<ForcedVentilationInput, ForcedVentilationResults>> ForcedVentilationRanges()
{
    return kRanges;
}

} // namespace qor

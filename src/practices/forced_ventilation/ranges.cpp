#include "practices/forced_ventilation/forced_ventilation.h"

namespace qor {

namespace {

using Input = ForcedVentilationInput;
using Results = ForcedVentilationResults;

// Below a flow about 9·S_К·3.8·10⁻⁴ kg/s the case alone would give off more than the power: the
// balance has the air leave colder than it came, which no flow does.
constexpr const char* kAirCooled = "нагрев воздуха отрицателен: расход слишком мал для этой модели";

// Nu = 0.8·Re^0.5 on l' is the law of a laminar boundary layer on parts across the flow: below
// Re 10 the layer is no longer thin, and from about 2·10³ the wakes behind the parts turn
// turbulent and the exponent grows.
constexpr double kZoneLawLowestRe = 10;
constexpr double kZoneLawHighestRe = 2e3;

// Each page numbers its own steps: the physics page is stage 1, the approximate one stage 2.
constexpr DeclaredRange<Input, Results> kRanges[] = {
    {{1, "t_вх", kAirTableFirst, kAirTableLast, "таблица свойств воздуха", 1},
     [](const Input& in, const Results&) { return std::optional(in.tIn); }},
    {{1, "Re", kZoneLawLowestRe, kZoneLawHighestRe, "формула теплообмена нагретой зоны", 1},
     [](const Input&, const Results& r) { return std::optional(r.Re); }},
    {{5, "t_ВЫХ − t_З", -kOpenBound, 0, "теплообмен зоны с воздухом", 1},
     [](const Input&, const Results& r) { return std::optional(r.tOut - r.tZ); }},
    {{5, "t_ВЫХ − t_вх", 0, kOpenBound, "", 1, kAirCooled},
     [](const Input& in, const Results& r) { return std::optional(r.tOut - in.tIn); }},
    {{4, "t_В", kAirTableFirst, kAirTableLast, "таблица свойств воздуха", 2},
     [](const Input&, const Results& r) { return std::optional(r.tVa); }},
    {{4, "t_ВЫХ − t_З", -kOpenBound, 0, "теплообмен зоны с воздухом", 2},
     [](const Input&, const Results& r) { return std::optional(r.tOuta - r.tZa); }},
    // The approximate balance lets the air in at the medium's temperature.
    {{4, "t_ВЫХ − t_c", 0, kOpenBound, "", 2, kAirCooled},
     [](const Input& in, const Results& r) { return std::optional(r.tOuta - in.tc); }},
};

} // namespace

std::span<const DeclaredRange<ForcedVentilationInput, ForcedVentilationResults>> ForcedVentilationRanges()
{
    return kRanges;
}

} // namespace qor

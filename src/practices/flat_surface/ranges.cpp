#include "document/CQORDoc.h"
#include "practices/flat_surface/flat_surface.h"

namespace qor {

namespace {

using Range = DeclaredRange<FlatSurfaceInput, FlatSurfaceResults>;
constexpr double kWaterNoLongerContracts = 4; // °C

bool Water(const FlatSurfaceInput& in)
{
    return in.Medium == kMediumWaterText;
}

bool Air(const FlatSurfaceInput& in)
{
    return in.Medium == kMediumAirText;
}

bool FacingDown(const FlatSurfaceInput& in)
{
    return in.Orientation == kHorizontalFacingDown;
}

// The 1/4-power law of a laminar layer holds up to Gr·Pr 10⁹, where the layer turns turbulent.
// The criterion (0.84/l)³ was set for air, where it keeps that law below Gr·Pr of about 2·10⁸;
// in water it keeps it up to 10¹⁰ and more (and takes the 1/3 law only above about 3·10⁹).
constexpr double kLaminarLayerEnds = 1e9;

// The α of water is step 4, that of air step 5 (air has a step for β).
constexpr Range kRanges[] = {
    {{2, "t_m", kAirTableFirst, kAirTableLast, "таблица свойств воздуха"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return When(Air(in), r.DeterminingTemperature); }},
    // Water expands on warming only above 4 °C: with β ≤ 0 there is no free convection.
    {{2, "t_m", kWaterNoLongerContracts, kWaterTableLast, "таблица свойств воды с β > 0"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return When(Water(in), r.DeterminingTemperature); }},
    {{4, "Gr·Pr", 1e3, kLaminarLayerEnds, "закон 1/4 степени ламинарного слоя"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) {
         return When(Water(in) && r.QuarterLaw && !FacingDown(in), r.GrPr);
     }},
    // Under a plate heated from below the layer stays laminar.
    {{4, "Gr·Pr", 1e3, kOpenBound, "закон 1/4 степени"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return When(Water(in) && FacingDown(in), r.GrPr); }},
    {{4, "Gr·Pr", -kOpenBound, 1e13, "закон 1/3 степени"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return When(Water(in) && !r.QuarterLaw, r.GrPr); }},
    {{5, "Gr·Pr", 1e3, kOpenBound, "закон 1/4 степени"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return When(Air(in) && r.QuarterLaw, r.GrPr); }},
    {{5, "Gr·Pr", -kOpenBound, 1e13, "закон 1/3 степени"},
     [](const FlatSurfaceInput& in, const FlatSurfaceResults& r) { return When(Air(in) && !r.QuarterLaw, r.GrPr); }},
};

} // namespace

std::span<const DeclaredRange<FlatSurfaceInput, FlatSurfaceResults>> FlatSurfaceRanges()
{
    return kRanges;
}

} // namespace qor

/*
 * Declares where the laws and tables of practice 4 hold. Each range names the report step it
 * belongs to, the quantity, its bounds and the law or table concerned. Its lambda returns the
 * quantity through When only under the condition that applies, such as the medium or the regime.
 * The step numbers match the DrawRangeWarnings calls of the report.
 */
#include "document/CQORDoc.h"
#include "practices/pipe_flow/pipe_flow.h"

#include <cmath>

namespace qor {

namespace {

using Range = DeclaredRange<PipeFlowInput, PipeFlowResults>;

// An exact text match: any other medium text, typed or built-in, counts as air.
bool Water(const PipeFlowInput& in)
{
    return in.Medium == kMediumWaterText;
}

// Air faster than this share of its speed of sound, a = √(k·R·T) at the fluid's temperature,
// is compressible.
double MachOfAir(const PipeFlowInput& in, const PipeFlowResults& r)
{
    // Worked example: at t = 20 °C, a = √(1.4·287·293.15) ≈ 343 m/s, so the 0.3 bound is reached
    // near w ≈ 103 m/s.
    constexpr double kAdiabaticIndex = 1.4;
    constexpr double kGasConstant = 287; // J/(kg·K)
    constexpr double kCelsiusToKelvin = 273.15;
    return r.w / std::sqrt(kAdiabaticIndex * kGasConstant * (in.t + kCelsiusToKelvin));
}

// An open side is written with kOpenBound. Both air and water declare their own t_m range at step
// 3, and only the one matching the medium applies.
constexpr Range kRanges[] = {
    {{2, "Ma", -kOpenBound, 0.3, "формулы несжимаемого течения"},
     [](const PipeFlowInput& in, const PipeFlowResults& r) { return When(!Water(in), MachOfAir(in, r)); }},
    {{3, "t_m", kAirTableFirst, kAirTableLast, "таблица свойств воздуха"},
     [](const PipeFlowInput& in, const PipeFlowResults& r) { return When(!Water(in), r.DeterminingTemperature); }},
    {{3, "t_m", kWaterTableFirst, kWaterTableLast, "таблица свойств воды"},
     [](const PipeFlowInput& in, const PipeFlowResults& r) { return When(Water(in), r.DeterminingTemperature); }},
    {{6, "Gr·Pr", 8e5, kOpenBound, "формула вязкостно-гравитационного режима"},
     [](const PipeFlowInput&, const PipeFlowResults& r) { return When(r.FlowRegime == kLaminar, r.Gr * r.MeanRow.Pr); }},
    {{6, "Nu", 3.66, kOpenBound, "предел развитого ламинарного течения"},
     [](const PipeFlowInput&, const PipeFlowResults& r) { return When(r.FlowRegime == kLaminar, r.Nu); }},
    {{6, "Re", -kOpenBound, 1e6, "формула турбулентного режима"},
     [](const PipeFlowInput&, const PipeFlowResults& r) { return When(r.FlowRegime == kTurbulent, r.Re); }},
};

} // namespace

std::span<const DeclaredRange<PipeFlowInput, PipeFlowResults>> PipeFlowRanges()
{
    return kRanges;
}

} // namespace qor

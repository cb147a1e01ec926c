#include "document/CQORDoc.h"
#include "practices/pipe_flow/pipe_flow.h"

namespace qor {

namespace {

using Range = DeclaredRange<PipeFlowInput, PipeFlowResults>;

bool Water(const PipeFlowInput& in)
{
    return in.Medium == kMediumWaterText;
}

constexpr Range kRanges[] = {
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
    {{8, "l/d", -kOpenBound, 50, "таблица поправки на длину трубы"},
     [](const PipeFlowInput& in, const PipeFlowResults& r) { return When(r.FlowRegime == kLaminar, in.L / in.d); }},
    {{7, "l/d", -kOpenBound, 50, "таблица поправки на длину трубы"},
     [](const PipeFlowInput& in, const PipeFlowResults& r) { return When(r.FlowRegime == kTurbulent, in.L / in.d); }},
};

} // namespace

std::span<const DeclaredRange<PipeFlowInput, PipeFlowResults>> PipeFlowRanges()
{
    return kRanges;
}

} // namespace qor

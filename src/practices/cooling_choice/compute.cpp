/*
 * Turns practice 5's input into its results. ComputeVolumes converts the case and each enabled
 * group to m³ and W over all boards; the caller then derives the heat-exchange surface, the flux
 * corrected by Kp, the overheat and lg q. FillFactor runs only the volume pass, so it needs no
 * Prompts.
 */
#include "document/computation.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/cooling_choice/pressure_factor.h"

#include <cmath>

namespace qor {

namespace {

// The volumes and powers of the elements and the case's volume, m³ and W.
CoolingChoiceResults ComputeVolumes(const CoolingChoiceInput& in)
{
    const double boards = KnownCount(in.BoardCount, kBoardCountField);
    CoolingChoiceResults r;
    // Millimetres to metres. For the example, 0.55·0.2·0.3 gives 0.033 m³.
    r.V_case = (in.L1 / 1000) * (in.L2 / 1000) * (in.L3 / 1000);
    for (int kind = 0; kind < kElementKindCount; ++kind) {
        const ElementGroup& group = in.Groups[static_cast<std::size_t>(kind)];
        if (!group.Enabled)
            continue;
        const double count = KnownCount(group.Count, kElementGroupFields[static_cast<std::size_t>(kind)].count);
        // mm³·1e-9 gives m³ and mW·0.001 gives W. Example transistors: 20·270e-9·4 = 2.16e-5 m³
        // and 20·0.015·4 = 1.2 W.
        r.V[static_cast<std::size_t>(kind)] = count * (group.Volume * 1e-9) * boards;
        r.P[static_cast<std::size_t>(kind)] = count * (group.Power * 0.001) * boards;
    }
    r.V_sum = r.V[kTransistors] + r.V[kResistors] + r.V[kMicrocircuits];
    r.K_fill = r.V_sum / r.V_case;
    return r;
}

} // namespace

CoolingChoiceResults ComputeCoolingChoiceResults(const CoolingChoiceInput& in, Prompts& prompts)
{
    const double L1 = in.L1 / 1000;
    const double L2 = in.L2 / 1000;
    const double L3 = in.L3 / 1000;
    CoolingChoiceResults r = ComputeVolumes(in);
    // The top and bottom count in full, the side walls in proportion to K_fill. Example: 2·(0.11 +
    // 0.75·0.3·8.36e-4) ≈ 0.2204 m².
    r.S_zone = 2 * (L1 * L2 + (L1 + L2) * L3 * r.K_fill);
    r.P_sum = r.P[kTransistors] + r.P[kResistors] + r.P[kMicrocircuits];
    // May ask through prompts when H lies above the Kp table.
    r.PressureFactor = LookupPressureFactor(in.H, prompts);
    // Example: 1.7 W·1.12/0.2204 m² ≈ 8.64 W/m², so lg q ≈ 0.94.
    r.q = r.P_sum * r.PressureFactor / r.S_zone;
    r.DeltaT_c = in.t_el - in.t_amb;
    // With its sign: a flux below 1 W/m² lies below lg q = 0, not mirrored above it.
    r.LgQ = std::log10(r.q);
    return r;
}

double FillFactor(const CoolingChoiceInput& in)
{
    return ComputeVolumes(in).K_fill;
}

CoolingChoiceResults ComputeCoolingChoice(const CoolingChoiceInput& in, const CoolingChoiceResults&, Computation& c)
{
    // Any Kp question goes to c.Ask, and the ranges are checked on the fresh results.
    CoolingChoiceResults r = ComputeCoolingChoiceResults(in, c.Ask);
    c.RangesLeft = RangesLeftOf(CoolingChoiceRanges(), in, r);
    return r;
}

} // namespace qor

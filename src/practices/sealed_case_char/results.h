#pragma once
#include "document/result_fields.h"
#include "practices/sealed_case/sealed_case.h"
#include "practices/sealed_case_char/input.h"

namespace qor {

// The calculation at one assumed case temperature.
struct SealedCaseCharResults {
    double tk = 0; // °C, tc + the assumed overheat
    double tm = 0; // °C, (tk + tc)/2: the air row is taken there
    CaseSurfaces Surfaces;
    CaseHeatTransfer Heat;
    CaseConductance Conductance;
    double P = 0; // W, σ · Δt_k
};

// The case temperature the characteristic of the stored points gives at the given power; not a
// number where the characteristic does not reach that power.
double CaseTemperatureOf(const SealedCaseCharInput& in, const SealedCaseCharResults&);

inline constexpr ResultField<SealedCaseCharInput, SealedCaseCharResults> kSealedCaseCharResults[] = {
    {{"tk", "t_к", "°C"}, CaseTemperatureOf},
    {{"P1", "P1", "Вт"}, [](const SealedCaseCharInput& in, const SealedCaseCharResults&) { return in.CharacteristicPoints[0].P; }},
    {{"P2", "P2", "Вт"}, [](const SealedCaseCharInput& in, const SealedCaseCharResults&) { return in.CharacteristicPoints[1].P; }},
    {{"P3", "P3", "Вт"}, [](const SealedCaseCharInput& in, const SealedCaseCharResults&) { return in.CharacteristicPoints[2].P; }},
};

} // namespace qor

#pragma once
#include "practices/sealed_case/sealed_case.h"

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

} // namespace qor

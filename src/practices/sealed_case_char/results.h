#pragma once
#include "practices/sealed_case/sealed_case.h"

#include <optional>

namespace qor {

// The chart page: the characteristic through the stored calculations, read at the given power.
struct CharacteristicReading {
    double tc = 0;               // °C, where the characteristic starts
    double PGiven = 0;           // W
    std::optional<double> found; // °C, where the characteristic reaches PGiven
    bool known = true;           // every point and the power are numbers
};

// The calculation at one assumed case temperature.
struct SealedCaseCharResults {
    double tk = 0; // °C, tc + the assumed overheat
    double tm = 0; // °C, (tk + tc)/2: the air row is taken there
    CaseSurfaces Surfaces;
    CaseHeatTransfer Heat;
    CaseConductance Conductance;
    double P = 0; // W, σ · Δt_k
    CharacteristicReading Chart; // at the chart stage
};

} // namespace qor

#pragma once
#include "document/result_fields.h"
#include "practices/sealed_case/sealed_case.h"
#include "practices/sealed_case_approx/input.h"

namespace qor {

// One approximation. The surfaces and the zero approximation stay from the first one.
struct SealedCaseApproxResults {
    CaseSurfaces Surfaces;
    double tk0 = 0;         // °C, zero approximation
    double tk = 0;          // °C, this approximation
    CaseHeatTransfer Heat;  // at tk, air row at tc
    double Sigma = 0;       // W/K
    double tNext = 0;       // °C, next approximation
    double Epsilon = 0;     // °C, |tNext − tk|
    double Tolerance = 0;   // °C, the upper end of the accuracy asked for
};

// tk is the temperature the last approximation gives: the answer once it has settled.
inline constexpr ResultField<SealedCaseApproxInput, SealedCaseApproxResults> kSealedCaseApproxResults[] = {
    {{"tk0", "t_к0", "°C"}, &SealedCaseApproxResults::tk0},
    {{"tk", "t_к", "°C"}, &SealedCaseApproxResults::tNext},
    {{"sigma", "σ", "Вт/К"}, &SealedCaseApproxResults::Sigma},
    {{"eps", "ε′", "°C"}, &SealedCaseApproxResults::Epsilon},
};

} // namespace qor

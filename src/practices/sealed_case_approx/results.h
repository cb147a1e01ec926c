#pragma once
#include "document/result_fields.h"
#include "practices/sealed_case/sealed_case.h"
#include "practices/sealed_case_approx/input.h"

#include <limits>

namespace qor {

// One approximation. The surfaces and the zero approximation stay from the first one.
struct SealedCaseApproxResults {
    CaseSurfaces Surfaces;
    double tk0 = 0;         // °C, zero approximation
    double tk = 0;          // °C, this approximation
    CaseHeatTransfer Heat;  // at tk, air row at tc
    double Sigma = 0;       // W/K
    double tBalance = 0;    // °C, t_c + P/σ: where the case would give off P at this σ
    double tNext = 0;       // °C, next approximation: tBalance, or the mean of the last two
    bool Averaged = false;  // tNext is the mean of tk and OtherSide
    // °C, the last approximation whose balance lay on the other side of it than tk's; none yet
    double OtherSide = std::numeric_limits<double>::quiet_NaN();
    // °C, |tNext − tk|; none before the first approximation, which has not settled
    double Epsilon = std::numeric_limits<double>::quiet_NaN();
    double Tolerance = 0;   // °C, the upper end of the accuracy asked for
    // °C, the case's balance solved directly by the textbook correlations (the second method)
    double tkCheck = std::numeric_limits<double>::quiet_NaN();
};

// tk is the temperature the last approximation gives: the answer once it has settled.
inline constexpr ResultField<SealedCaseApproxInput, SealedCaseApproxResults> kSealedCaseApproxResults[] = {
    {{"tk0", "t_к0", "°C", "температура корпуса в нулевом приближении"}, &SealedCaseApproxResults::tk0},
    {{"tk", "t_к", "°C", "температура корпуса, найденная приближением"}, &SealedCaseApproxResults::tNext},
    {{"tk_check", "t_к (другим методом)", "°C", "температура корпуса, найденная другим методом"},
     &SealedCaseApproxResults::tkCheck},
    {{"sigma", "σ", "Вт/К", "тепловая проводимость между корпусом и средой"}, &SealedCaseApproxResults::Sigma},
    {{"eps", "ε′", "°C", "параметр сходимости"}, &SealedCaseApproxResults::Epsilon},
};

} // namespace qor

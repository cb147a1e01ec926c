#pragma once
#include "document/result_fields.h"
#include "practices/capacitor_task/input.h"

namespace qor {

// pF, and the coefficient in 10⁻⁶ per °C; the primed capacitances belong to the series case.
struct CapacitorTaskResults {
    double C = 0;
    double dC1 = 0; // increments for 1 °C
    double dC2 = 0;
    double C1p = 0; // after the change
    double C2p = 0;
    double Cp = 0;
    double TKE = 0;
};

inline constexpr ResultField<CapacitorTaskInput, CapacitorTaskResults> kCapacitorTaskResults[] = {
    {{"C", "C", "пФ", "общая емкость соединения"}, &CapacitorTaskResults::C},
    {{"Cp", "C′", "пФ", "общая емкость соединения после изменения температуры на 1 °C"}, &CapacitorTaskResults::Cp},
    {{"TKE", "ТКЕ", "10⁻⁶ 1/°C", "результирующий температурный коэффициент емкости"}, &CapacitorTaskResults::TKE},
};

} // namespace qor

#pragma once
#include "document/result_fields.h"
#include "practices/cooling_choice/input.h"

namespace qor {

struct CoolingChoiceResults {
    double V_case = 0;                           // m³
    std::array<double, kElementKindCount> V{};   // m³, all boards; 0 for a group that is absent
    double V_sum = 0;                            // m³
    double K_fill = 0;                           // —
    double S_zone = 0;                           // m², conventional surface of the heated zone
    std::array<double, kElementKindCount> P{};   // W, all boards
    double P_sum = 0;                            // W
    double PressureFactor = 0;                   // Kp
    double q = 0;                                // W/m²
    double DeltaT_c = 0;                         // °C, permissible overheat
    double LgQ = 0;                              // lg q
};

inline constexpr ResultField<CoolingChoiceInput, CoolingChoiceResults> kCoolingChoiceResults[] = {
    {{"K_fill", "K_З", "", "коэффициент заполнения корпуса"}, &CoolingChoiceResults::K_fill},
    {{"S_zone", "S_З", "м²", "условная площадь поверхности теплообмена нагретой зоны"}, &CoolingChoiceResults::S_zone},
    {{"P", "P", "Вт", "суммарная мощность элементов"}, &CoolingChoiceResults::P_sum},
    {{"Kp", "K_p", "", "коэффициент, учитывающий влияние давления среды на тепловой режим"},
     &CoolingChoiceResults::PressureFactor},
    {{"q", "q", "Вт/м²", "плотность теплового потока"}, &CoolingChoiceResults::q},
    {{"dt_c", "Δt_с", "°C", "допустимый перегрев наименее теплостойкого элемента относительно среды"},
     &CoolingChoiceResults::DeltaT_c},
    {{"lg_q", "lg q", "", "десятичный логарифм плотности теплового потока"}, &CoolingChoiceResults::LgQ},
};

} // namespace qor

#pragma once
#include "document/result_fields.h"
#include "practices/perforated_case/input.h"
#include "reference/property_tables.h"

namespace qor {

// SI units: m², kg/s, W/K, K/W, °C.
struct PerforatedCaseResults {
    double FIn = 0;  // F_ВХ, inlet holes: half of all
    double FOut = 0; // F_ВЫХ, outlet holes: the other half
    double SK = 0;   // S_К, case surface
    double SZ = 0;   // S_З, heated-zone surface
    double SZL = 0;  // S_ЗЛ, radiating surface of the zone
    double F = 0;    // mean free cross-section
    double Fap = 0;  // F_ап, cross-section of the empty case
    double R = 0;    // flow resistance of the case
    double G = 0;    // kg/s, mass flow of air
    PropertyRow AirRow{};
    double W = 0;    // W/K, water equivalent of the flow G·c_p
    double FZS = 0;  // F_ЗС, zone to medium
    double FKS = 0;  // F_КС, case to medium
    double thetaZ = 0;
    double thetaK = 0;
    double tZ = 0;
    double tK = 0;
};

inline constexpr ResultField<PerforatedCaseInput, PerforatedCaseResults> kPerforatedCaseResults[] = {
    {{"G", "G", "кг/с", "массовый расход воздуха через аппарат"}, &PerforatedCaseResults::G},
    {{"W", "W", "Вт/К", "тепловая проводимость потока воздуха (водяной эквивалент)"}, &PerforatedCaseResults::W},
    {{"F_zs", "F_ЗС", "К/Вт", "тепловой коэффициент нагретая зона – среда"}, &PerforatedCaseResults::FZS},
    {{"F_ks", "F_КС", "К/Вт", "тепловой коэффициент корпус – среда"}, &PerforatedCaseResults::FKS},
    {{"theta_z", "ϑ_З", "°C", "среднеповерхностный перегрев нагретой зоны"}, &PerforatedCaseResults::thetaZ},
    {{"theta_k", "ϑ_К", "°C", "среднеповерхностный перегрев корпуса"}, &PerforatedCaseResults::thetaK},
    {{"tz", "t_З", "°C", "среднеповерхностная температура нагретой зоны"}, &PerforatedCaseResults::tZ},
    {{"tk", "t_К", "°C", "среднеповерхностная температура корпуса"}, &PerforatedCaseResults::tK},
};

} // namespace qor

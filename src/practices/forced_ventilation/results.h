#pragma once
#include "document/result_fields.h"
#include "practices/forced_ventilation/input.h"
#include "reference/property_tables.h"

namespace qor {

// One computation for the three pages; lengths in metres, areas in m².
struct ForcedVentilationResults {
    // Geometry
    double SD = 0;    // S_Д, heat-giving surface of the parts
    double SPL = 0;   // S_ПЛ, free chassis surface
    double SZVi = 0;  // S_ЗВi, heated zone of one compartment
    double SZV = 0;   // S_ЗВ, of both
    double l = 0;     // l', mean determining size, m
    double VZAN = 0;  // V_ЗАН, m³ taken by the parts
    double KZ = 0;    // K_З, fill factor
    double FAP = 0;   // F_АП, case cross-section
    double F = 0;     // free cross-section for the air
    double SIZL = 0;  // S_ИЗЛ, radiating surface of the zone
    double SK = 0;    // S_К, case surface
    PropertyRow AirRow{};
    // Detailed thermal regime
    double Re = 0;      // of the air between the parts, on l'
    double alphaZV = 0; // α_ЗВ, W/(m²·K)
    double sigmaZV = 0; // σ_ЗВ, W/K
    double FZS = 0;     // F_ЗС, zone to medium, K/W
    double B = 0;
    double FKS = 0;     // F_КС, case to medium, K/W
    double AKS = 0;     // A_КС
    double thetaIn = 0; // θ_ВХ = t_вх − t_c, the inlet air over the medium
    double thetaZ = 0;
    double thetaK = 0;
    double thetaV = 0;
    double tZ = 0;
    double tK = 0;
    double tOut = 0;    // t_ВЫХ
    // Approximate evaluation (the primed values)
    double FZSa = 0;
    double FKSa = 0;
    double thetaZa = 0;
    double thetaKa = 0;
    double thetaVa = 0;
    double tZa = 0;
    double tKa = 0;
    double tOuta = 0;
    double tVa = 0;     // mean air temperature t_В′
};

inline constexpr ResultField<ForcedVentilationInput, ForcedVentilationResults> kForcedVentilationResults[] = {
    {{"K_z", "K_З", "", "коэффициент заполнения аппарата"}, &ForcedVentilationResults::KZ},
    {{"alpha_zv", "α_ЗВ", "Вт/(м²·К)", "коэффициент конвективного теплообмена нагретой зоны"},
     &ForcedVentilationResults::alphaZV},
    {{"sigma_zv", "σ_ЗВ", "Вт/К", "тепловая проводимость от нагретой зоны к воздуху"},
     &ForcedVentilationResults::sigmaZV},
    {{"theta_z", "θ_З", "°C", "перегрев нагретой зоны"}, &ForcedVentilationResults::thetaZ},
    {{"theta_k", "θ_К", "°C", "перегрев корпуса"}, &ForcedVentilationResults::thetaK},
    {{"tz", "t_З", "°C", "температура нагретой зоны"}, &ForcedVentilationResults::tZ},
    {{"tk", "t_К", "°C", "температура корпуса"}, &ForcedVentilationResults::tK},
    {{"tout", "t_ВЫХ", "°C", "температура воздуха на выходе из аппарата"}, &ForcedVentilationResults::tOut},
    {{"tz_a", "t_З′", "°C", "температура нагретой зоны по приближенной оценке"}, &ForcedVentilationResults::tZa},
    {{"tk_a", "t_К′", "°C", "температура корпуса по приближенной оценке"}, &ForcedVentilationResults::tKa},
    {{"tout_a", "t_ВЫХ′", "°C", "температура воздуха на выходе по приближенной оценке"},
     &ForcedVentilationResults::tOuta},
};

} // namespace qor

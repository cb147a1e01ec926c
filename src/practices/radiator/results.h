#pragma once
// What the stages of practice 11 have found so far; a value belongs to the stage that last set it.
#include "document/result_fields.h"
#include "practices/radiator/chart_zones.h"
#include "practices/radiator/input.h"

#include <limits>
#include <string>

namespace qor {

enum RadiatorType { PlateRadiator = 0, RibbedRadiator = 1, PinRadiator = 2 };

struct RadiatorResults {
    double tiTc = 0;       // °C, tи − tс
    double beta1 = 0;      // β′, always 1.2
    double tsTc1 = 0;      // °C, (ts − tс)′
    double L1 = 0;         // m
    double L2 = 0;         // m
    double delta = 0;      // m, base thickness
    double A = 0;          // m², base area
    double q = 0;          // W/m², Ф / A
    int Type = PlateRadiator;
    double alpha1 = 0;     // W/(m²·K), αэф′
    int ProfileNumber = 1; // 1..12
    int MaterialIndex = -1;
    std::string MaterialName;
    double lambda = 0;     // W/(m·K)
    double B = 0;          // αэф′·A / (λ·δ)
    double AreaRatio = 0;  // Аи / A
    double beta2 = 0;      // β″
    double tsTc2 = 0;      // °C, (ts − tс)″
    double alpha2 = 0;     // W/(m²·K), αэф″
    double betaConsistent = 0; // β″ whose pass gives it back
    int betaPasses = 0;        // passes of the second approximation made for B′
    // W/(m²·K), αэф″ that the chosen ribbed profile gives by a second method; NaN before it is
    // chosen and for the other types
    double alphaCheck = std::numeric_limits<double>::quiet_NaN();
    // The type and the profile last chosen against the zone of their chart that holds the point
    // their dialog marked.
    ZoneCheck typeZone = {};
    ZoneCheck profileZone = {};
};

inline constexpr ResultField<RadiatorInput, RadiatorResults> kRadiatorResults[] = {
    {{"ti_tc", "tи − tс", "°C", "перегрев места крепления элемента к радиатору"}, &RadiatorResults::tiTc},
    {{"A", "A", "м²", "площадь основания радиатора"}, &RadiatorResults::A},
    {{"q", "q", "Вт/м²", "плотность теплового потока через основание радиатора"}, &RadiatorResults::q},
    {{"alpha1", "αэф′", "Вт/(м²·К)", "коэффициент эффективной теплоотдачи в первом приближении"},
     &RadiatorResults::alpha1},
    {{"B", "B", "", "коэффициент подобия основания радиатора"}, &RadiatorResults::B},
    {{"beta2", "β″", "", "отношение перегревов места крепления элемента и основания во втором приближении"},
     &RadiatorResults::beta2},
    {{"ts_tc", "(ts − tс)″", "°C", "средний перегрев основания радиатора во втором приближении"},
     &RadiatorResults::tsTc2},
    {{"alpha2", "αэф″", "Вт/(м²·К)", "коэффициент эффективной теплоотдачи во втором приближении"},
     &RadiatorResults::alpha2},
    {{"alpha2_check", "αэф″ (другим методом)", "Вт/(м²·К)",
      "коэффициент эффективной теплоотдачи выбранного профиля, найденный другим методом"},
     &RadiatorResults::alphaCheck},
};

} // namespace qor

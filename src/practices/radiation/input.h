#pragma once
// Practice 2: radiant heat exchange of a body, in one of three cases.
#include "document/input_fields.h"
#include "document/practice_code.h"
#include "document/result_fields.h"

#include <string>

namespace qor {

inline constexpr PracticeCode kRadiationCode{1};

enum RadiationCases { kIntoMedium = 0, kParallelPlanes = 1, kBodyInShell = 2 };
enum SizeModes { kDiameters = 0, kAreas = 1 };

struct RadiationInput {
    double d1 = 0; // diameter in mm, or area in mm², of body 1 (by SizeMode)
    double d2 = 0;
    double t1 = 0; // °C
    double t2 = 0; // °C: body 2, or the medium in case 0
    int RadiationCase = kIntoMedium;
    int m1 = 0; // emissivity library indexes of the two materials
    int m2 = 0;
    std::string name1, name2; // as read from the library with the indexes
    double eps1 = 0, eps2 = 0;
    int SizeMode = kDiameters;
};

// d1 and d2 are diameters in mm or areas in mm², by SizeMode; both only ever positive.
inline constexpr InputField<RadiationInput> kRadiationFields[] = {
    {{"Диаметр/площадь 1 тела", "мм", Domain::Positive, "d1", "d_i", "диаметр первого тела"}, &RadiationInput::d1},
    {{"Диаметр/площадь 2 тела", "мм", Domain::Positive, "d2", "d_j", "диаметр второго тела"}, &RadiationInput::d2},
    {{"Температура 1 тела", "°C", Domain::Temperature, "t1", "t_i", "температура первого тела"}, &RadiationInput::t1},
    {{"Темп тела/среды", "°C", Domain::Temperature, "t2", "t_j", "температура второго тела или среды"},
     &RadiationInput::t2},
};

struct RadiationResults {
    double f = 0;     // 5.67 · f(t1, t2)
    double F1 = 0;    // m²
    double F2 = 0;    // m²
    double phi = 0;   // angular coefficient, case 2
    double epsPr = 0; // reduced emissivity, cases 1 and 2
    double alpha = 0; // W/(m²·K)
    double Q = 0;     // W
};

inline constexpr ResultField<RadiationInput, RadiationResults> kRadiationResults[] = {
    {{"F1", "F1", "м²", "площадь поверхности первого тела"}, &RadiationResults::F1},
    {{"F2", "F2", "м²", "площадь поверхности второго тела"}, &RadiationResults::F2},
    {{"phi", "φ", "", "угловой коэффициент облучения тела оболочкой"}, &RadiationResults::phi},
    {{"eps_pr", "ε_пр", "", "приведенная степень черноты системы тел"}, &RadiationResults::epsPr},
    {{"alpha", "α", "Вт/(м²·К)", "коэффициент теплообмена излучением"}, &RadiationResults::alpha},
    {{"Q", "Q", "Вт", "мощность, передаваемая излучением"}, &RadiationResults::Q},
};

} // namespace qor

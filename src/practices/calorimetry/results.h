#pragma once
#include "document/result_fields.h"
#include "practices/calorimetry/input.h"

namespace qor {

inline constexpr double kJoulesPerCalorie = 4.1868; // the international table calorie

struct CalorimetryResults {
    double Q = 0;       // cal
    double QJoules = 0; // the same in J
};

inline constexpr ResultField<CalorimetryInput, CalorimetryResults> kCalorimetryResults[] = {
    {{"Q", "Q", "кал", "количество тепла, сообщаемое телу"}, &CalorimetryResults::Q},
    {{"Q_J", "Q", "Дж", "количество тепла, сообщаемое телу"}, &CalorimetryResults::QJoules},
};

} // namespace qor

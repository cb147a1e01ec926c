#pragma once
// Practice 10: the quantity of heat that warms a body of a chosen material.
#include "document/input_fields.h"
#include "document/practice_code.h"

#include <string>

namespace qor {

inline constexpr PracticeCode kCalorimetryCode{9};

struct CalorimetryInput {
    double m = 0;  // g
    double t1 = 0; // °C, initial
    double t2 = 0; // °C, final
    int MaterialIndex = 0; // in the specific-heat library
    // As read from the library when the input was accepted; later edits of the library do not
    // change a stored calculation.
    std::string MaterialName;
    double c = 0; // cal/(g·°C)
};

inline constexpr InputField<CalorimetryInput> kCalorimetryFields[] = {
    {{"Масса тела", "г", Domain::Positive, "m", "m", "масса тела"}, &CalorimetryInput::m},
    {{"Начальная температура", "°C", Domain::Temperature, "t1", "t_1", "начальная температура тела"},
     &CalorimetryInput::t1},
    {{"Конечная температура", "°C", Domain::Temperature, "t2", "t_2", "конечная температура тела"},
     &CalorimetryInput::t2},
};

} // namespace qor

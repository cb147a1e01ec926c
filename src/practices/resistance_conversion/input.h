#pragma once
// Practice 12: three thermal resistances converted between star and triangle.

#include "document/input_fields.h"
#include "document/practice_code.h"

namespace qor {

inline constexpr PracticeCode kResistanceConversionCode{11};

struct ResistanceConversionInput {
    double R12 = 0; // triangle, between nodes 1 and 2
    double R23 = 0;
    double R31 = 0;
    double R1 = 0; // star, branch of node 1
    double R2 = 0;
    double R3 = 0;
    int ConversionKind = 0; // 0: star to triangle, 1: triangle to star
};

// Thermal resistances, K/W; only those of the chosen conversion take part.
inline constexpr InputField<ResistanceConversionInput> kResistanceConversionFields[] = {
    {{"R12", "К/Вт", Domain::Positive, "R12", "R_12", "тепловое сопротивление стороны треугольника между узлами 1 и 2"},
     &ResistanceConversionInput::R12},
    {{"R23", "К/Вт", Domain::Positive, "R23", "R_23", "тепловое сопротивление стороны треугольника между узлами 2 и 3"},
     &ResistanceConversionInput::R23},
    {{"R31", "К/Вт", Domain::Positive, "R31", "R_31", "тепловое сопротивление стороны треугольника между узлами 3 и 1"},
     &ResistanceConversionInput::R31},
    {{"R1", "К/Вт", Domain::Positive, "R1", "R_1", "тепловое сопротивление ветви звезды у узла 1"},
     &ResistanceConversionInput::R1},
    {{"R2", "К/Вт", Domain::Positive, "R2", "R_2", "тепловое сопротивление ветви звезды у узла 2"},
     &ResistanceConversionInput::R2},
    {{"R3", "К/Вт", Domain::Positive, "R3", "R_3", "тепловое сопротивление ветви звезды у узла 3"},
     &ResistanceConversionInput::R3},
};

} // namespace qor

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
    {{"R12", "К/Вт", Domain::Positive, "R12"}, &ResistanceConversionInput::R12},
    {{"R23", "К/Вт", Domain::Positive, "R23"}, &ResistanceConversionInput::R23},
    {{"R31", "К/Вт", Domain::Positive, "R31"}, &ResistanceConversionInput::R31},
    {{"R1", "К/Вт", Domain::Positive, "R1"}, &ResistanceConversionInput::R1},
    {{"R2", "К/Вт", Domain::Positive, "R2"}, &ResistanceConversionInput::R2},
    {{"R3", "К/Вт", Domain::Positive, "R3"}, &ResistanceConversionInput::R3},
};

} // namespace qor

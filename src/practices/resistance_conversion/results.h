#pragma once
#include "document/result_fields.h"
#include "practices/resistance_conversion/input.h"

namespace qor {

// Only the results of the conversion that ran change; the other kind keeps its values.
struct ResistanceConversionResults {
    double ProductSum = 0; // R1·R2 + R2·R3 + R1·R3
    double EqR12 = 0;
    double EqR23 = 0;
    double EqR31 = 0;
    double ResistanceSum = 0; // R12 + R23 + R31
    double EqR1 = 0;
    double EqR2 = 0;
    double EqR3 = 0;
};

inline constexpr ResultField<ResistanceConversionInput, ResistanceConversionResults> kResistanceConversionResults[] = {
    {{"R12", "R12", "К/Вт"}, &ResistanceConversionResults::EqR12},
    {{"R23", "R23", "К/Вт"}, &ResistanceConversionResults::EqR23},
    {{"R31", "R31", "К/Вт"}, &ResistanceConversionResults::EqR31},
    {{"R1", "R1", "К/Вт"}, &ResistanceConversionResults::EqR1},
    {{"R2", "R2", "К/Вт"}, &ResistanceConversionResults::EqR2},
    {{"R3", "R3", "К/Вт"}, &ResistanceConversionResults::EqR3},
};

} // namespace qor

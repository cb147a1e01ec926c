/*
 * Holds the results of both conversions side by side, and the table that declares the six
 * equivalents as the practice's results.
 */
#pragma once
#include "document/result_fields.h"
#include "practices/resistance_conversion/input.h"

namespace qor {

// Only the results of the conversion that ran change; the other kind keeps its values.
struct ResistanceConversionResults {
    double ProductSum = 0; // R1·R2 + R2·R3 + R1·R3
    // Triangle from star: ProductSum over the star branch at the opposite node, e.g. EqR12 =
    // ProductSum / R3.
    double EqR12 = 0;
    double EqR23 = 0;
    double EqR31 = 0;
    double ResistanceSum = 0; // R12 + R23 + R31
    // Star from triangle: the product of the two sides meeting at the node over ResistanceSum,
    // e.g. EqR1 = R12·R31 / ResistanceSum.
    double EqR1 = 0;
    double EqR2 = 0;
    double EqR3 = 0;
};

// Lists only the six equivalents. ProductSum and ResistanceSum are drawn by the report but are not
// declared as results.
inline constexpr ResultField<ResistanceConversionInput, ResistanceConversionResults> kResistanceConversionResults[] = {
    {{"R12", "R12", "К/Вт", "сопротивление стороны эквивалентного треугольника между узлами 1 и 2"},
     &ResistanceConversionResults::EqR12},
    {{"R23", "R23", "К/Вт", "сопротивление стороны эквивалентного треугольника между узлами 2 и 3"},
     &ResistanceConversionResults::EqR23},
    {{"R31", "R31", "К/Вт", "сопротивление стороны эквивалентного треугольника между узлами 3 и 1"},
     &ResistanceConversionResults::EqR31},
    {{"R1", "R1", "К/Вт", "сопротивление ветви эквивалентной звезды у узла 1"}, &ResistanceConversionResults::EqR1},
    {{"R2", "R2", "К/Вт", "сопротивление ветви эквивалентной звезды у узла 2"}, &ResistanceConversionResults::EqR2},
    {{"R3", "R3", "К/Вт", "сопротивление ветви эквивалентной звезды у узла 3"}, &ResistanceConversionResults::EqR3},
};

} // namespace qor

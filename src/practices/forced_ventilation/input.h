#pragma once
// Practice 8: an apparatus cooled by forced air blown through it. The case holds a horizontal
// chassis with m equal cylindrical parts on each side; the heated zone is l1 x l2.
#include "document/input_fields.h"
#include "document/practice_code.h"

namespace qor {

inline constexpr PracticeCode kForcedVentilationCode{7};

struct ForcedVentilationInput {
    double L1 = 0;        // mm, case length
    double L2 = 0;        // mm, case width
    double h = 0;         // mm, case height
    double delta = 0;     // mm, wall thickness δ
    double deltaSh = 0;   // mm, chassis thickness δ_ш
    double P = 0;         // W, power of the internal sources
    double eps = 0;       // emissivity of the case surface; kept for the user, not computed with
    int m = 0;            // parts on one side of the chassis
    double d = 0;         // mm, part diameter d_д
    double hd = 0;        // mm, part height h_д
    double tIn = 0;       // °C, air at the inlet t_вх
    double G = 0;         // kg/s, mass flow of air
    double l1 = 0;        // mm, heated zone
    double l2 = 0;        // mm
    double tc = 0;        // °C, ambient
};

inline constexpr InputField<ForcedVentilationInput> kForcedVentilationFields[] = {
    {{"Длина корпуса", "мм", Domain::Positive, "L1"}, &ForcedVentilationInput::L1},
    {{"Ширина корпуса", "мм", Domain::Positive, "L2"}, &ForcedVentilationInput::L2},
    {{"Высота корпуса", "мм", Domain::Positive, "h"}, &ForcedVentilationInput::h},
    {{"Толщина стенок", "мм", Domain::NonNegative, "delta"}, &ForcedVentilationInput::delta},
    {{"Толщина шасси", "мм", Domain::NonNegative, "delta_sh"}, &ForcedVentilationInput::deltaSh},
    {{"Мощность внутренних источников", "Вт", Domain::Positive, "P"}, &ForcedVentilationInput::P},
    {{"Степень черноты поверхности корпуса", "", Domain::Fraction, "eps"}, &ForcedVentilationInput::eps},
    {{"Диаметр", "мм", Domain::Positive, "d"}, &ForcedVentilationInput::d},
    {{"Высота", "мм", Domain::Positive, "hd"}, &ForcedVentilationInput::hd},
    {{"Температура воздуха на входе в блок", "'C", Domain::Temperature, "t_in"}, &ForcedVentilationInput::tIn},
    {{"Массовый расход", "кг/сек", Domain::Positive, "G"}, &ForcedVentilationInput::G},
    {{"Длина нагретой зоны", "мм", Domain::Positive, "l1"}, &ForcedVentilationInput::l1},
    {{"Ширина нагретой зоны", "мм", Domain::Positive, "l2"}, &ForcedVentilationInput::l2},
    {{"Температура среды", "'C", Domain::Temperature, "tc"}, &ForcedVentilationInput::tc},
};
// The part count is a whole number; no parts leave the chassis free.
inline constexpr FieldInfo kPartCountField{"Количество деталей с одной стороны шасси", "шт.", Domain::NonNegative};

} // namespace qor

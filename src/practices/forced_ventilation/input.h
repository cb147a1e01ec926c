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
    {{"Длина корпуса", "мм", Domain::Positive, "L1", "L_1", "длина корпуса"}, &ForcedVentilationInput::L1},
    {{"Ширина корпуса", "мм", Domain::Positive, "L2", "L_2", "ширина корпуса"}, &ForcedVentilationInput::L2},
    {{"Высота корпуса", "мм", Domain::Positive, "h", "h", "высота корпуса"}, &ForcedVentilationInput::h},
    {{"Толщина стенок", "мм", Domain::NonNegative, "delta", "δ", "толщина стенок корпуса"},
     &ForcedVentilationInput::delta},
    {{"Толщина шасси", "мм", Domain::NonNegative, "delta_sh", "δ_Ш", "толщина шасси"},
     &ForcedVentilationInput::deltaSh},
    {{"Мощность внутренних источников", "Вт", Domain::Positive, "P", "P", "мощность внутренних источников тепла"},
     &ForcedVentilationInput::P},
    {{"Степень черноты поверхности корпуса", "", Domain::Fraction, "eps", "ε", "степень черноты поверхности корпуса"},
     &ForcedVentilationInput::eps},
    {{"Диаметр", "мм", Domain::Positive, "d", "d_д", "диаметр детали"}, &ForcedVentilationInput::d},
    {{"Высота", "мм", Domain::Positive, "hd", "h_д", "высота детали"}, &ForcedVentilationInput::hd},
    {{"Температура воздуха на входе в блок", "°C", Domain::Temperature, "t_in", "t_ВХ",
      "температура воздуха на входе в блок"},
     &ForcedVentilationInput::tIn},
    {{"Массовый расход", "кг/сек", Domain::Positive, "G", "G", "массовый расход воздуха"}, &ForcedVentilationInput::G},
    {{"Длина нагретой зоны", "мм", Domain::Positive, "l1", "l_1", "длина нагретой зоны"}, &ForcedVentilationInput::l1},
    {{"Ширина нагретой зоны", "мм", Domain::Positive, "l2", "l_2", "ширина нагретой зоны"},
     &ForcedVentilationInput::l2},
    {{"Температура среды", "°C", Domain::Temperature, "tc", "t_с", "температура окружающей среды"},
     &ForcedVentilationInput::tc},
};
// The part count is a whole number; no parts leave the chassis free.
inline constexpr FieldInfo kPartCountField{"Количество деталей с одной стороны шасси", "шт.", Domain::NonNegative, "m",
                                           "m_i", "число деталей с одной стороны шасси"};

} // namespace qor

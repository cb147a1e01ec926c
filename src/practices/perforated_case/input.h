#pragma once
// Practice 9: a perforated case with a horizontal chassis in natural convection. Air enters
// through the holes, buoyancy drives it through the case and it carries the heat away.
#include "document/input_fields.h"
#include "document/practice_code.h"

namespace qor {

inline constexpr PracticeCode kPerforatedCaseCode{8};

struct PerforatedCaseInput {
    double L1 = 0;     // mm, case length
    double L2 = 0;     // mm, case width
    double h = 0;      // mm, case height
    double delta = 0;  // mm, wall thickness δ
    double FSh = 0;    // mm², chassis area F_Ш
    double P = 0;      // W, power of the internal sources
    double FHoles = 0; // mm², all holes of the case F_ОТВ
    double tc = 0;     // °C, air at the inlet
    double l1 = 0;     // mm, heated zone
    double l2 = 0;     // mm
    double hZone = 0;  // mm, height of the heated zone h_НЗ
    double KZ = 0;     // fill factor K_З
};

inline constexpr InputField<PerforatedCaseInput> kPerforatedCaseFields[] = {
    {{"Длина корпуса", "мм", Domain::Positive, "L1", "L_1", "длина корпуса"}, &PerforatedCaseInput::L1},
    {{"Ширина корпуса", "мм", Domain::Positive, "L2", "L_2", "ширина корпуса"}, &PerforatedCaseInput::L2},
    {{"Высота корпуса", "мм", Domain::Positive, "h", "h", "высота корпуса"}, &PerforatedCaseInput::h},
    {{"Толщина стенок", "мм", Domain::NonNegative, "delta", "δ", "толщина стенок корпуса"},
     &PerforatedCaseInput::delta},
    {{"Площадь шасси", "мм2", Domain::Positive, "F_sh", "F_Ш", "площадь шасси"}, &PerforatedCaseInput::FSh},
    {{"Мощность внутренних источников", "Вт", Domain::Positive, "P", "P", "мощность внутренних источников тепла"},
     &PerforatedCaseInput::P},
    {{"Суммарная площадь отверстий в корпусе", "мм2", Domain::Positive, "F_holes", "F_ОТВ",
      "суммарная площадь отверстий в корпусе"},
     &PerforatedCaseInput::FHoles},
    {{"Температура воздуха на входе в блок", "°C", Domain::Temperature, "tc", "t_с",
      "температура воздуха на входе в блок"},
     &PerforatedCaseInput::tc},
    {{"Длина нагретой зоны", "мм", Domain::Positive, "l1", "l_1", "длина нагретой зоны"}, &PerforatedCaseInput::l1},
    {{"Ширина нагретой зоны", "мм", Domain::Positive, "l2", "l_2", "ширина нагретой зоны"}, &PerforatedCaseInput::l2},
    {{"Высота нагретой зоны", "мм", Domain::Positive, "h_zone", "h_НЗ", "высота нагретой зоны"},
     &PerforatedCaseInput::hZone},
    {{"Коэффициент заполнения", "", Domain::Fraction, "K_z", "K_З", "коэффициент заполнения аппарата"},
     &PerforatedCaseInput::KZ},
};

} // namespace qor

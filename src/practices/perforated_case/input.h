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
    {{"Длина корпуса", "мм", Domain::Positive, "L1"}, &PerforatedCaseInput::L1},
    {{"Ширина корпуса", "мм", Domain::Positive, "L2"}, &PerforatedCaseInput::L2},
    {{"Высота корпуса", "мм", Domain::Positive, "h"}, &PerforatedCaseInput::h},
    {{"Толщина стенок", "мм", Domain::NonNegative, "delta"}, &PerforatedCaseInput::delta},
    {{"Площадь шасси", "мм2", Domain::Positive, "F_sh"}, &PerforatedCaseInput::FSh},
    {{"Мощность внутренних источников", "Вт", Domain::Positive, "P"}, &PerforatedCaseInput::P},
    {{"Суммарная площадь отверстий в корпусе", "мм2", Domain::Positive, "F_holes"}, &PerforatedCaseInput::FHoles},
    {{"Температура воздуха на входе в блок", "'C", Domain::Temperature, "tc"}, &PerforatedCaseInput::tc},
    {{"Длина нагретой зоны", "мм", Domain::Positive, "l1"}, &PerforatedCaseInput::l1},
    {{"Ширина нагретой зоны", "мм", Domain::Positive, "l2"}, &PerforatedCaseInput::l2},
    {{"Высота нагретой зоны", "мм", Domain::Positive, "h_zone"}, &PerforatedCaseInput::hZone},
    {{"Коэффициент заполнения", "", Domain::Fraction, "K_z"}, &PerforatedCaseInput::KZ},
};

} // namespace qor

#pragma once
// Practice 3: heat flow through a bolted joint of a bolt, a nut, a metal washer and an
// insulating washer, each a cylinder of its own material.
#include "document/input_fields.h"
#include "document/practice_code.h"

#include <string>

namespace qor {

inline constexpr PracticeCode kBoltedJointCode{2};

struct BoltedJointInput {
    double l_b = 0; // mm: bolt, from its base to the nut
    double d_b = 0; // mm
    int m_b = 0;    // index in the built-in metals list
    double d_n = 0; // mm: nut
    double h_n = 0;
    int m_n = 0;
    double d_w = 0; // mm: metal washer
    double delta_w = 0;
    int m_w = 0;
    double d_i = 0; // mm: insulating washer, outer diameter
    double delta_i = 0;
    int m_i = 0;        // index in the built-in insulators list
    double delta_t = 0; // °C
    // Taken from the built-in lists by the indices on every computation, and saved.
    std::string name_b, name_n, name_w, name_i;
    double lambda_b = 0, lambda_n = 0, lambda_w = 0, lambda_i = 0; // W/(m·K)
};

// A diameter of zero across a length leaves a gap: its branch conducts nothing. A part of no
// diameter and no length is absent, and the joint is computed without it.
inline constexpr InputField<BoltedJointInput> kBoltedJointFields[] = {
    {{"Диаметр болта", "мм", Domain::NonNegative, "d_b", "d_б", "диаметр болта"}, &BoltedJointInput::d_b},
    {{"Расстояние от основания болта до гайки", "мм", Domain::NonNegative, "l_b", "l_б",
      "расстояние от основания болта до гайки"},
     &BoltedJointInput::l_b},
    {{"Диаметр гайки", "мм", Domain::NonNegative, "d_n", "d_г", "диаметр гайки"}, &BoltedJointInput::d_n},
    {{"Высота гайки", "мм", Domain::NonNegative, "h_n", "h_г", "высота гайки"}, &BoltedJointInput::h_n},
    {{"Диаметр шайбы", "мм", Domain::NonNegative, "d_w", "d_ш", "диаметр шайбы"}, &BoltedJointInput::d_w},
    {{"Толщина шайбы", "мм", Domain::NonNegative, "delta_w", "δ_ш", "толщина шайбы"}, &BoltedJointInput::delta_w},
    {{"Внешний диаметр изоляционной шайбы", "мм", Domain::NonNegative, "d_i", "d_из",
      "внешний диаметр изоляционной шайбы"},
     &BoltedJointInput::d_i},
    {{"Толщина изоляционной шайбы", "мм", Domain::NonNegative, "delta_i", "δ_из", "толщина изоляционной шайбы"},
     &BoltedJointInput::delta_i},
    {{"Разность температур", "°C", Domain::Finite, "delta_t", "Δt", "разность температур на соединении"},
     &BoltedJointInput::delta_t},
};

} // namespace qor

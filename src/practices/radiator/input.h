#pragma once
// Practice 11: a radiator for an element cooled by free convection, chosen by successive
// approximations over eight stages.
#include "document/input_fields.h"
#include "document/practice_code.h"

namespace qor {

inline constexpr PracticeCode kRadiatorCode{10};

struct RadiatorInput {
    double Phi = 0;       // W, power dissipated by the element (Ф)
    double Ai = 0;        // m², contact area of the element with the radiator (Аи)
    double Rin = 0;       // K/W, internal thermal resistance of the device (Rвн)
    double Rk = 0;        // K/W, thermal resistance of the contact (Rк)
    double tpAllowed = 0; // °C, permissible junction temperature ((tр)доп)
    double tc = 0;        // °C, air inside the unit (tс)
};

inline constexpr InputField<RadiatorInput> kRadiatorFields[] = {
    {{"Мощность рассеиваемая элементом - Ф", "Вт", Domain::Positive, "Phi", "Φ", "мощность, рассеиваемая элементом"},
     &RadiatorInput::Phi},
    {{"Площадь контактирования элемента с радиатором - Аи", "м2", Domain::Positive, "Ai", "A_и",
      "площадь контакта элемента с радиатором"},
     &RadiatorInput::Ai},
    {{"Внутреннее тепловое сопротивление прибора - Rвн", "К/Вт", Domain::NonNegative, "Rin", "R_вн",
      "внутреннее тепловое сопротивление прибора"},
     &RadiatorInput::Rin},
    {{"Тепловое сопротивление контакта - Rк", "К/Вт", Domain::NonNegative, "Rk", "R_к",
      "тепловое сопротивление контакта элемента с радиатором"},
     &RadiatorInput::Rk},
    {{"Допустимая температура перехода - (tр)доп", "°C", Domain::Temperature, "tp_allowed", "(t_р)_доп",
      "допустимая температура перехода"},
     &RadiatorInput::tpAllowed},
    {{"Температура воздуха в блоке - tс", "°C", Domain::Temperature, "tc", "t_с", "температура воздуха в блоке"},
     &RadiatorInput::tc},
};

} // namespace qor

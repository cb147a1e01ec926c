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
    {{"Мощность рассеиваемая элементом - Ф", "Вт", Domain::Positive, "Phi"}, &RadiatorInput::Phi},
    {{"Площадь контактирования элемента с радиатором - Аи", "м2", Domain::Positive, "Ai"}, &RadiatorInput::Ai},
    {{"Внутреннее тепловое сопротивление прибора - Rвн", "К/Вт", Domain::NonNegative, "Rin"}, &RadiatorInput::Rin},
    {{"Тепловое сопротивление контакта - Rк", "К/Вт", Domain::NonNegative, "Rk"}, &RadiatorInput::Rk},
    {{"Допустимая температура перехода - (tр)доп", "'C", Domain::Temperature, "tp_allowed"}, &RadiatorInput::tpAllowed},
    {{"Температура воздуха в блоке - tс", "'C", Domain::Temperature, "tc"}, &RadiatorInput::tc},
};

} // namespace qor

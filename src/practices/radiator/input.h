#pragma once
// Practice 11: a radiator for an element cooled by free convection, chosen by successive
// approximations over eight stages.

namespace qor {

struct RadiatorInput {
    double Phi = 0;       // W, power dissipated by the element (Ф)
    double Ai = 0;        // m², contact area of the element with the radiator (Аи)
    double Rin = 0;       // K/W, internal thermal resistance of the device (Rвн)
    double Rk = 0;        // K/W, thermal resistance of the contact (Rк)
    double tpAllowed = 0; // °C, permissible junction temperature ((tр)доп)
    double tc = 0;        // °C, air inside the unit (tс)
};

} // namespace qor

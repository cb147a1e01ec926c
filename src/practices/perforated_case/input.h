#pragma once
// Practice 9: a perforated case with a horizontal chassis in natural convection. Air enters
// through the holes, buoyancy drives it through the case and it carries the heat away.

namespace qor {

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

} // namespace qor

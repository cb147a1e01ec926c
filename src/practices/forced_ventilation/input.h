#pragma once
// Practice 8: an apparatus cooled by forced air blown through it. The case holds a horizontal
// chassis with m equal cylindrical parts on each side; the heated zone is l1 x l2.

namespace qor {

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

} // namespace qor

#pragma once
// A sealed rectangular case in still air, balanced by independent correlations: Churchill–Chu on
// the sides, Lloyd–Moran on the top, the lower-surface law on the bottom, and radiation to the
// surroundings. It checks what the sealed-case pages find by their own laws.
namespace qor {

struct BoxInAir {
    double length = 0, width = 0, height = 0; // m
    double emissivity = 0;
    double ambient = 0; // °C
};

// The heat the case gives off at a surface temperature, W.
double BoxHeatFlow(const BoxInAir& box, double surface);

// The surface temperature at which the case gives off the power, °C (to 10⁻⁶ K).
double BoxTemperature(const BoxInAir& box, double power);

} // namespace qor

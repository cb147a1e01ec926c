#pragma once

namespace qor {

// The temperature function of radiant exchange between bodies at t1 and t2 (°C):
// f = 5.67 · [((t1 + 273)/100)⁴ − ((t2 + 273)/100)⁴] / (t1 − t2), W/(m²·K). At t1 = t2 the
// quotient is 0/0; the function then takes its limit, 4 · 5.67 · ((t + 273)/100)³ / 100.
double RadiationFunction(double t1, double t2);

} // namespace qor

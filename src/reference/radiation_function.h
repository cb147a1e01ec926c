#pragma once

namespace qor {

// The radiation function 5.67·((T1/100)⁴ − (T2/100)⁴)/(t1 − t2), W/(m²·K), temperatures in °C.
// Written as 5.67·(a² + b²)(a + b)/100 with a = T1/100, b = T2/100, it has no 0/0 where the
// temperatures meet: there it is its limit 4·5.67·(T/100)³/100.
double RadiationFunction(double t1, double t2);

} // namespace qor

#pragma once
// The modified Bessel functions of order one that the spreading of heat in a radiator's base
// takes. The library's functions serve every order and cost as much as the rest of a
// radiator's calculation; for the small arguments our bases give, the power series are exact
// to the last digits and far cheaper.
namespace qor {

double BesselI1(double x);
double BesselK1(double x);

} // namespace qor

#pragma once
// Independent correlations that check the page's own laws: mean Nusselt numbers of textbook
// methods, each from the dimensionless numbers of the case (properties at the film temperature).
namespace qor {

// Vertical plate, laminar and turbulent alike (Churchill and Chu):
// Nu = {0.825 + 0.387·Ra^1/6 / [1 + (0.492/Pr)^9/16]^8/27}², height as the length.
double ChurchillChuNu(double rayleigh, double prandtl);

// Upper side of a heated horizontal plate (Lloyd and Moran): 0.54·Ra^1/4 up to Ra 10⁷,
// 0.15·Ra^1/3 above; the length is area / perimeter.
double HeatedUpNu(double rayleigh);

// Lower side of a heated horizontal plate: 0.52·Ra^1/5, length area / perimeter.
double HeatedDownNu(double rayleigh);

// Turbulent and transitional flow in a tube (Gnielinski, with Petukhov's friction factor
// f = (0.790·ln Re − 1.64)⁻²), valid from Re 2300 on.
double GnielinskiNu(double reynolds, double prandtl);

// Laminar flow developing thermally at a wall of constant temperature (Hausen):
// Nu = 3.66 + 0.0668·Gz / (1 + 0.04·Gz^2/3), Gz = Re·Pr·d/l; 3.66 once fully developed.
double HausenNu(double reynolds, double prandtl, double diameterOverLength);

// Vertical parallel plates of spacing s and height L, isothermal (Bar-Cohen and Rohsenow):
// Nu_s = [576/El² + 2.873/El^1/2]^−1/2, El = Ra_s·s/L with Ra_s on the spacing.
double ParallelPlatesNu(double elenbaas);

// A straight fin of parameter m·L: tanh(mL)/mL, 1 for a fin of no length.
double FinEfficiency(double mL);

} // namespace qor

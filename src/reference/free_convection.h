#pragma once
// Free convection of a heated surface in a still medium, with the properties of one table row:
// the 1/4-power law of a laminar boundary layer, and the 1/3 law of a turbulent one, whose α no
// longer depends on the size of the surface.
#include "reference/property_tables.h"

namespace qor {

inline constexpr double kGravity = 9.81; // m/s²

// A horizontal surface gives off more with its heated side up than with it down.
inline constexpr double kHeatedSideUpFactor = 1.3;
inline constexpr double kHeatedSideDownFactor = 0.7;

// c = 0.84/l with l the determining size in metres; the 1/4-power law holds while Δt ≤ c³.
double LawCriterion(double size);
double LawThreshold(double size); // c³

double QuarterLawFactor(const PropertyRow& row); // A = 0.63·(g·β·Pr)^1/4·λ/ν^1/2
double ThirdLawFactor(const PropertyRow& row);   // B = 0.157·(g·β·Pr)^1/3·λ/ν^2/3

// Gr·Pr = g·β·Δt·l³/ν²·Pr, the number the laws hold in a range of.
double GrashofPrandtl(const PropertyRow& row, double head, double size);

double QuarterLawAlpha(double factor, double head, double size); // A·(Δt/l)^1/4, W/(m²·K)
double ThirdLawAlpha(double factor, double head);                // B·Δt^1/3

} // namespace qor

#pragma once
// A ribbed radiator in free convection as an array of vertical parallel fins on a plane base.
#include "reference/property_tables.h"

namespace qor {

struct FinArray {
    double width = 0;        // m, base side across the fins
    double length = 0;       // m, base side along the fins, vertical: the height of the channels
    double finHeight = 0;    // m, of a fin above the base
    double finThickness = 0; // m
    double pitch = 0;        // m, fin to fin
    double conductivity = 0; // W/(m·K), of the fins
    double emissivity = 0;
};

// The effective α of the base (width × length), W/(m²·K): the heat the array gives off per kelvin
// of base overheat and per square metre of base. The fins fill the base at their pitch; the
// channels between them and the base within take the Bar-Cohen–Rohsenow α, the fins times
// their efficiency tanh(mL)/mL; the array radiates from its envelope at the base temperature.
// Air properties at the film temperature.
double FinArrayAlpha(const FinArray& array, double overheat, double ambient, const PropertyRow& air);

} // namespace qor

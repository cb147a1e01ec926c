#pragma once
// The chosen ribbed radiator's αэф″ by a second method: its fins as an array of vertical
// parallel plates (Bar-Cohen–Rohsenow), each fin by its efficiency, and radiation.
#include "practices/radiator/input.h"
#include "practices/radiator/results.h"
#include "reference/property_tables.h"
#include "report/method_check.h"

namespace qor {

// (ts + tс)/2 of the second approximation, where the air's properties are taken.
double RibbedFilmTemperature(const RadiatorInput& in, const RadiatorResults& r);

// What the chosen profile gives off per kelvin of (ts − tс)″, related to the base area A as αэф″
// is; NaN for a plate or pin radiator, or for fins that do not rise above the base.
double RibbedAlphaCheck(const RadiatorInput& in, const RadiatorResults& r, const PropertyRow& air);

// αэф″ against that, under step 1 of page 8, where the profile is chosen.
MethodCheck RibbedCheck(const RadiatorResults& r);

} // namespace qor

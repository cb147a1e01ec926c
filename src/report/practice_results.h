#pragma once
// The results of every calculation, kept by the view between repaints.
#include "practices/flat_surface/results.h"
#include "practices/radiation/input.h"
#include "practices/radiator/results.h"
#include "practices/resistance_conversion/results.h"

namespace qor {

struct PracticeResults {
    FlatSurfaceResults FlatSurface;
    RadiationResults Radiation;
    ResistanceConversionResults ResistanceConversion;
    RadiatorResults Radiator;
};

} // namespace qor

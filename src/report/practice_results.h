#pragma once
// The results of every calculation, kept by the view between repaints.
#include "practices/flat_surface/results.h"
#include "practices/radiation/input.h"
#include "practices/resistance_conversion/results.h"
#include "practices/sealed_case_approx/results.h"
#include "practices/sealed_case_char/results.h"

namespace qor {

struct PracticeResults {
    FlatSurfaceResults FlatSurface;
    RadiationResults Radiation;
    ResistanceConversionResults ResistanceConversion;
    SealedCaseApproxResults SealedCaseApprox;
    SealedCaseCharResults SealedCaseChar;
};

} // namespace qor

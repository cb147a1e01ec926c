#pragma once
// The results of every calculation, kept by the view between repaints.
#include "practices/cooling_choice/results.h"
#include "practices/flat_surface/results.h"
#include "practices/pipe_flow/results.h"
#include "practices/radiation/input.h"
#include "practices/resistance_conversion/results.h"

namespace qor {

struct PracticeResults {
    FlatSurfaceResults FlatSurface;
    RadiationResults Radiation;
    ResistanceConversionResults ResistanceConversion;
    PipeFlowResults PipeFlow;
    CoolingChoiceResults CoolingChoice;
};

} // namespace qor

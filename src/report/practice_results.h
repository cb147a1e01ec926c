#pragma once
// The results of every calculation, kept by the view between repaints.
#include "document/inputs_outside.h"
#include "practices/bolted_joint/results.h"
#include "practices/calorimetry/results.h"
#include "practices/capacitor_task/results.h"
#include "practices/cooling_choice/results.h"
#include "practices/flat_surface/results.h"
#include "practices/forced_ventilation/results.h"
#include "practices/perforated_case/results.h"
#include "practices/pipe_flow/results.h"
#include "practices/radiation/input.h"
#include "practices/radiator/results.h"
#include "practices/resistance_conversion/results.h"
#include "practices/sealed_case_approx/results.h"
#include "practices/sealed_case_char/results.h"
#include "report/validity.h"

#include <vector>

namespace qor {

struct PracticeResults {
    FlatSurfaceResults FlatSurface;
    RadiationResults Radiation;
    ResistanceConversionResults ResistanceConversion;
    BoltedJointResults BoltedJoint;
    CalorimetryResults Calorimetry;
    CapacitorTaskResults CapacitorTask;
    ForcedVentilationResults ForcedVentilation;
    PerforatedCaseResults PerforatedCase;
    PipeFlowResults PipeFlow;
    CoolingChoiceResults CoolingChoice;
    SealedCaseApproxResults SealedCaseApprox;
    SealedCaseCharResults SealedCaseChar;
    RadiatorResults Radiator;
    // A check of a staged calculation abandoned it: no report and no continuing until it is
    // computed afresh.
    bool Abandoned = false;
    // The declared ranges of validity that the last computation left, with their values.
    std::vector<RangeLeft> RangesLeft;
    // The inputs the last computation took as unknown, with the values the document holds.
    std::vector<InputOutside> InputsOutside;
};

} // namespace qor

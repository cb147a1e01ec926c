#pragma once
// The one document of the program: which calculation is current, the inputs of every
// calculation and the control fields shared by the view and the commands.
#include "practices/bolted_joint/input.h"
#include "practices/calorimetry/input.h"
#include "practices/capacitor_task/input.h"
#include "practices/cooling_choice/input.h"
#include "practices/flat_surface/input.h"
#include "practices/forced_ventilation/input.h"
#include "practices/perforated_case/input.h"
#include "practices/pipe_flow/input.h"
#include "practices/radiation/input.h"
#include "practices/radiator/input.h"
#include "practices/resistance_conversion/input.h"
#include "practices/sealed_case_approx/input.h"
#include "practices/sealed_case_char/input.h"

#include <string>

namespace qor {

class CQORDoc {
public:
    CQORDoc();

    void ClearScroll();

    int ScrollMinY = 0;
    int ScrollRangeY = 0;
    int ScrollMinX = 0;
    int ScrollRangeX = 0;
    int ScrollPosY = 0;
    int ScrollPosX = 0;
    int StartupPending = 1;
    int PracticeType = -1;
    std::string WorkDir; // the working directory at construction, at most 255 bytes
    int LoadExamples = 0;
    int Continued = 0;
    int Stage = 0;
    int RecomputeNeeded = 0;

    FlatSurfaceInput FlatSurface;
    RadiationInput Radiation;
    ResistanceConversionInput ResistanceConversion;
    BoltedJointInput BoltedJoint;
    CalorimetryInput Calorimetry;
    CapacitorTaskInput CapacitorTask;
    ForcedVentilationInput ForcedVentilation;
    PerforatedCaseInput PerforatedCase;
    PipeFlowInput PipeFlow;
    CoolingChoiceInput CoolingChoice;
    SealedCaseApproxInput SealedCaseApprox;
    SealedCaseCharInput SealedCaseChar;
    RadiatorInput Radiator;
};

} // namespace qor

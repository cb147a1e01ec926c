/*
 * Runs the input dialog that belongs to the document's calculation code, found in a constant table
 * of codes and run functions. RunInputFlow is used for a newly chosen calculation: if the user
 * cancels, or the code has no dialog, no calculation is left selected. EditInputs runs the same
 * dialog over the values the document already holds. On OK it marks the document for recomputation
 * from stage 0.
 */
#include "ui/input_flow.h"

#include "document/CQORDoc.h"
#include "practices/bolted_joint/pages.h"
#include "practices/calorimetry/pages.h"
#include "practices/capacitor_task/pages.h"
#include "practices/cooling_choice/pages.h"
#include "practices/flat_surface/pages.h"
#include "practices/forced_ventilation/pages.h"
#include "practices/perforated_case/pages.h"
#include "practices/pipe_flow/pages.h"
#include "practices/radiation/pages.h"
#include "practices/radiator/pages.h"
#include "practices/resistance_conversion/pages.h"
#include "practices/sealed_case_approx/pages.h"
#include "practices/sealed_case_char/pages.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

constexpr std::array kInputDialogs{
    InputDialogEntry{kFlatSurfaceCode, RunFlatSurfaceInput},
    InputDialogEntry{kRadiationCode, RunRadiationInput},
    InputDialogEntry{kBoltedJointCode, RunBoltedJointInput},
    InputDialogEntry{kPipeFlowCode, RunPipeFlowInput},
    InputDialogEntry{kCoolingChoiceCode, RunCoolingChoiceInput},
    InputDialogEntry{kSealedCaseApproxCode, RunSealedCaseApproxInput},
    InputDialogEntry{kSealedCaseCharCode, RunSealedCaseCharInput},
    InputDialogEntry{kForcedVentilationCode, RunForcedVentilationInput},
    InputDialogEntry{kPerforatedCaseCode, RunPerforatedCaseInput},
    InputDialogEntry{kCalorimetryCode, RunCalorimetryInput},
    InputDialogEntry{kRadiatorCode, RunRadiatorInput},
    InputDialogEntry{kResistanceConversionCode, RunResistanceConversionInput},
    InputDialogEntry{kCapacitorTaskCode, RunCapacitorTaskInput},
};

} // namespace

namespace {

bool RunInputDialog(InputContext& context)
{
    // Finds the first table row whose code equals PracticeType. A code with no row gives end(),
    // which returns false just as Cancel does.
    const auto entry = std::ranges::find(kInputDialogs, context.doc.PracticeType, &InputDialogEntry::code);
    return entry != kInputDialogs.end() && entry->run(context);
}

} // namespace

void RunInputFlow(InputContext& context)
{
    if (!RunInputDialog(context))
        context.doc.PracticeType = kNoPractice;
}

bool EditInputs(InputContext& context)
{
    CQORDoc& doc = context.doc;
    // This is cleared before the dialog runs because the run function fills its pages either from
    // the document or from the example data.
    doc.LoadExamples = 0; // the pages show the calculation's own values
    if (!RunInputDialog(context))
        return false;
    // These steps run only after OK: the scroll position is cleared, recomputation is requested
    // and the stage returns to 0, so the results are rebuilt from the new values.
    doc.ClearScroll();
    doc.RecomputeNeeded = 1;
    doc.Stage = 0;
    return true;
}

} // namespace qor

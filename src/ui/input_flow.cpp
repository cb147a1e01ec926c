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
    InputDialogEntry{0, RunFlatSurfaceInput},
    InputDialogEntry{1, RunRadiationInput},
    InputDialogEntry{2, RunBoltedJointInput},
    InputDialogEntry{3, RunPipeFlowInput},
    InputDialogEntry{4, RunCoolingChoiceInput},
    InputDialogEntry{5, RunSealedCaseApproxInput},
    InputDialogEntry{6, RunSealedCaseCharInput},
    InputDialogEntry{7, RunForcedVentilationInput},
    InputDialogEntry{8, RunPerforatedCaseInput},
    InputDialogEntry{9, RunCalorimetryInput},
    InputDialogEntry{10, RunRadiatorInput},
    InputDialogEntry{11, RunResistanceConversionInput},
    InputDialogEntry{100, RunCapacitorTaskInput},
};

} // namespace

void RunInputFlow(InputContext& context)
{
    CQORDoc& doc = context.doc;
    const auto entry = std::ranges::find(kInputDialogs, doc.PracticeType, &InputDialogEntry::code);
    if (entry == kInputDialogs.end() || !entry->run(context))
        doc.PracticeType = -1;
}

} // namespace qor

#include "report/continue_command.h"

#include "document/CQORDoc.h"
#include "document/inputs_outside.h"
#include "document/practice_registry.h"
#include "report/report_view.h"

namespace qor {

bool CanContinue(const ReportView& view)
{
    const PracticeEntry* practice = FindPractice(view.Doc.PracticeType);
    return practice && practice->advanceStage && (view.Doc.RecomputeNeeded != 0 || !view.Results.Abandoned);
}

void ContinueCalculation(ReportView& view)
{
    if (!CanContinue(view))
        return;
    const UnknownInputs unknown(view.Doc);
    FindPractice(view.Doc.PracticeType)->advanceStage(view);
}

} // namespace qor

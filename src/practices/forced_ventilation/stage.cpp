/*
 * Moves the forced-ventilation report on to its next page, and wraps back to the first page after
 * the last.
 */
#include "document/CQORDoc.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "report/report_view.h"

namespace qor {

void AdvanceForcedVentilationStage(ReportView& view)
{
    int& stage = view.Doc.Stage;
    // Any stage outside 0 to kForcedVentilationPages − 2 restarts at 0, so the last page and any
    // negative value both go back to the first page.
    stage = stage >= 0 && stage < kForcedVentilationPages - 1 ? stage + 1 : 0;
}

} // namespace qor

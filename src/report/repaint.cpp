#include "report/repaint.h"

#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "report/report_view.h"

#include <algorithm>
#include <cstdlib>

namespace qor {

namespace {
constexpr int kScrollStep = 10; // page units per scroll step
}

void RunPendingCompute(ReportView& view)
{
    if (view.Doc.RecomputeNeeded == 0)
        return;
    view.Doc.RecomputeNeeded = 0;
    if (const PracticeEntry* practice = FindPractice(view.Doc.PracticeType); practice)
        practice->compute(view);
}

VisiblePart PlaceVisiblePart(ReportView& view, int clientWidth, int clientHeight)
{
    CQORDoc& doc = view.Doc;
    doc.ScrollRangeY = std::abs(clientHeight - view.PageHeight) / kScrollStep;
    doc.ScrollRangeX = std::abs(clientWidth - view.PageWidth) / kScrollStep;
    return {std::min(clientWidth, view.PageWidth), std::min(clientHeight, view.PageHeight),
            doc.ScrollPosX * kScrollStep, doc.ScrollPosY * kScrollStep};
}

void FinishRepaint(ReportView& view)
{
    view.Doc.StartupPending = 0;
}

} // namespace qor

#include "document/CQORDoc.h"
#include "practices/calorimetry/calorimetry.h"
#include "report/report_view.h"

namespace qor {

double QuantityOfHeat(const CalorimetryInput& in)
{
    return in.m * in.c * (in.t2 - in.t1);
}

void ComputeCalorimetry(ReportView& view)
{
    view.Results.Calorimetry.Q = QuantityOfHeat(view.Doc.Calorimetry);
}

} // namespace qor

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
    CalorimetryResults& r = view.Results.Calorimetry;
    r.Q = QuantityOfHeat(view.Doc.Calorimetry);
    r.QJoules = r.Q * kJoulesPerCalorie;
}

} // namespace qor

#include "practices/pipe_flow/pipe_flow.h"
#include "reference/convection_checks.h"

namespace qor {

namespace {

// Gnielinski's correlation holds for turbulent and transitional flow from here on.
bool GnielinskiHolds(double reynolds)
{
    return reynolds > 2300;
}

} // namespace

double SecondMethodAlpha(const PipeFlowResults& r, double d)
{
    const PropertyRow& row = r.MeanRow;
    const double nusselt = GnielinskiHolds(r.Re) ? GnielinskiNu(r.Re, row.Pr)
                                                 : HausenNu(r.Re, row.Pr, 1 / r.LengthRatio);
    // Both methods are of a straight pipe: a bend raises the check as it does the page's α.
    return nusselt * row.lambda / d * r.EpsR;
}

MethodCheck PipeFlowCheck(const PipeFlowResults& r)
{
    return {kAlphaStep[r.FlowRegime], GnielinskiHolds(r.Re) ? "Гнилински" : "Хаузена", "α", "Вт/(м²·К)",
            PageAlpha(r), r.AlphaCheck};
}

} // namespace qor

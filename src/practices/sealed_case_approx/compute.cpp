#include "document/CQORDoc.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "report/report_view.h"

#include <cmath>

namespace qor {

SealedCaseApproxResults ApproximateSealedCase(const SealedCaseApproxInput& in, bool continued,
                                              const SealedCaseApproxResults& previous, const PropertyRow& air)
{
    const CaseSize size{in.L1, in.L2, in.h};
    SealedCaseApproxResults r = previous;
    if (continued) {
        r.tk = previous.tNext;
    } else {
        r.Surfaces = SurfacesOf(size);
        r.tk0 = in.tc + in.P / (9 * r.Surfaces.total);
        r.tk = r.tk0;
    }
    r.Heat = HeatTransferOf(size, r.tk, in.tc, in.eps, air);
    r.Sigma = ConductanceOf(r.Surfaces, r.Heat).total;
    // The case settles where the power it gives off at its temperature equals P.
    r.tNext = in.tc + in.P / r.Sigma;
    r.Epsilon = std::abs(r.tNext - r.tk);
    r.Tolerance = in.AccuracyHigh;
    return r;
}

void ComputeSealedCaseApprox(ReportView& view)
{
    const SealedCaseApproxInput& in = view.Doc.SealedCaseApprox;
    SealedCaseApproxResults& r = view.Results.SealedCaseApprox;
    r = ApproximateSealedCase(in, view.Doc.Continued != 0, r, AirRowAt(view, in.tc));
    view.Results.RangesLeft = RangesLeftOf(SealedCaseApproxRanges(), in, r);
}

void ContinueSealedCaseApprox(ReportView& view)
{
    view.Doc.Continued = 1;
    ++view.Doc.Stage;
    ComputeSealedCaseApprox(view);
}

bool SealedCaseApproxSettled(const ReportView& view)
{
    return view.Results.SealedCaseApprox.Epsilon <= view.Doc.SealedCaseApprox.AccuracyHigh;
}

} // namespace qor

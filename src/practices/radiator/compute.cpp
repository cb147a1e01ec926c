#include "document/CQORDoc.h"
#include "practices/radiator/radiator.h"
#include "report/report_view.h"

namespace qor {

void ComputeRadiatorStage(const RadiatorInput& in, int stage, RadiatorResults& r)
{
    switch (stage) {
    case 0:
        r.tiTc = in.tpAllowed - in.tc - (in.Rin + in.Rk) * in.Phi;
        r.beta1 = 1.2;
        r.tsTc1 = r.tiTc / r.beta1;
        break;
    case 1:
        r.A = r.L1 * r.L2;
        r.q = in.Phi / r.A;
        break;
    case 2: r.alpha1 = in.Phi / (r.tsTc1 * r.A); break;
    case 4:
        r.B = r.alpha1 * r.A / (r.lambda * r.delta);
        r.AreaRatio = in.Ai / r.A;
        break;
    case 5: r.tsTc2 = r.tiTc / r.beta2; break;
    case 6: r.alpha2 = in.Phi / (r.tsTc2 * r.A); break;
    default: break; // stages 3 and 7 only choose a profile
    }
}

void ComputeRadiator(ReportView& view)
{
    const RadiatorInput& in = view.Doc.Radiator;
    ComputeRadiatorStage(in, view.Doc.Stage, view.Results.Radiator);
    view.Results.RangesLeft = RangesLeftOf(RadiatorRanges(), in, view.Results.Radiator);
}

} // namespace qor

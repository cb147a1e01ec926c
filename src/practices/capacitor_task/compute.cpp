/*
 * Computes the pair's total capacitance and its temperature coefficient from the two capacitances,
 * coefficient magnitudes and groups. ComputeCapacitorTask only forwards to
 * ComputeCapacitorTaskResults, which edits a copy of the previous results.
 */
#include "document/computation.h"
#include "practices/capacitor_task/capacitor_task.h"

namespace qor {

namespace {

double Sign(const std::string& group)
{
    return group == kNegativeGroup ? -1.0 : 1.0;
}

} // namespace

CapacitorTaskResults ComputeCapacitorTaskResults(const CapacitorTaskInput& in, CapacitorTaskResults r)
{
    const bool series = in.Connection == kSeries;
    r.C = series ? in.C1 * in.C2 / (in.C1 + in.C2) : in.C1 + in.C2;
    // Change for 1 °C in pF; for the example, 100 pF with 33 in group П gives +0.0033, and 56 pF
    // with 47 in group М gives −0.002632.
    r.dC1 = in.C1 * Sign(in.group1) * in.TKE1 * 1e-6;
    r.dC2 = in.C2 * Sign(in.group2) * in.TKE2 * 1e-6;
    if (series) {
        r.C1p = in.C1 + r.dC1;
        r.C2p = in.C2 + r.dC2;
        r.Cp = r.C1p * r.C2p / (r.C1p + r.C2p);
        // Relative change of the series total, in millionths; the example pair gives about −18.3,
        // and in parallel (0.0033 − 0.002632)/156·10⁶ ≈ 4.28.
        r.TKE = (r.Cp / r.C - 1) * 1e6;
    } else {
        r.TKE = (r.dC1 + r.dC2) / (in.C1 + in.C2) * 1e6;
    }
    return r;
}

CapacitorTaskResults ComputeCapacitorTask(const CapacitorTaskInput& in, const CapacitorTaskResults& previous,
                                          Computation&)
{
    return ComputeCapacitorTaskResults(in, previous);
}

} // namespace qor

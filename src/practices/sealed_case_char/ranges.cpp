/*
 * Declares the ranges in which practice 7's laws and air table hold, through the shared case
 * ranges.
 */
#include "practices/sealed_case/case_ranges.h"
#include "practices/sealed_case_char/sealed_case_char.h"

namespace qor {

namespace {

// The ranges are checked at the mean temperature tm of the results, and this lambda always yields
// a value.
constexpr auto kRanges = CaseRanges<SealedCaseCharInput, SealedCaseCharResults>(
    "t_m", [](const SealedCaseCharInput&, const SealedCaseCharResults& r) { return std::optional(r.tm); });

} // namespace

std::span<const DeclaredRange<SealedCaseCharInput, SealedCaseCharResults>> SealedCaseCharRanges()
{
    return kRanges;
}

} // namespace qor

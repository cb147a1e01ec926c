/*
 * Declares the validity ranges checked after each approximation, giving the shared case ranges the
 * medium temperature t_c from the input as the value they test.
 */
#include "practices/sealed_case/case_ranges.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"

namespace qor {

namespace {

constexpr auto kRanges = CaseRanges<SealedCaseApproxInput, SealedCaseApproxResults>(
    "t_c", [](const SealedCaseApproxInput& in, const SealedCaseApproxResults&) { return std::optional(in.tc); });

} // namespace

std::span<const DeclaredRange<SealedCaseApproxInput, SealedCaseApproxResults>> SealedCaseApproxRanges()
{
    return kRanges;
}

} // namespace qor

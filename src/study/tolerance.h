#pragma once
// Tolerance analysis of one result: its nominal value, the worst case over the tolerance box,
// a Monte Carlo run with its percentiles and the share of samples past a limit, and the
// result's sensitivity to each input at its tolerance. Every value is one computation of the
// calculation to its answer; a sample that gives none is counted with its reason.
#include "study/calculation_probe.h"
#include "study/tolerance_request.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qor {

struct TolerancedInput {
    FieldInfo field{};
    Tolerance tolerance;
    double nominal = 0;
    ToleranceBounds bounds;
};

// The calculation set up for the analysis: the toleranced inputs, the result and the probe.
struct ToleranceSetup {
    std::vector<TolerancedInput> inputs;
    ResultInfo result{};
    CalculationProbe probe;
};
std::variant<ToleranceSetup, std::string> MakeToleranceSetup(const CQORDoc& doc, const ToleranceRequest& request);

// The result with one input at each end of its tolerance and the others nominal.
struct Sensitivity {
    std::size_t input = 0;
    double atLow = 0, atHigh = 0;
    double Swing(double nominal) const; // the larger change from the nominal result
};

// Up to this many inputs the worst case is searched over every corner of the tolerance box.
inline constexpr std::size_t kMostCornerInputs = 10;

struct WorstCase {
    double least = 0, greatest = 0;
    bool corners = true;  // over the corners; otherwise summed from the sensitivities
    std::size_t gaps = 0; // corners that gave no result
};

struct ToleranceSample {
    std::vector<double> inputs;
    double result = 0; // not a number where the calculation gave none
    bool warned = false;
    std::string gap;
};

struct GapCount {
    std::string reason;
    std::size_t count = 0;
};

inline constexpr std::array<double, 5> kTolerancePercentiles = {0.01, 0.05, 0.5, 0.95, 0.99};

struct LimitShare {
    std::size_t past = 0;      // samples past the limit
    double share = 0;          // of the samples computed
    double low = 0, high = 0;  // its 95 % interval
};

struct ToleranceAnalysis {
    std::vector<TolerancedInput> inputs;
    ResultInfo result{};
    Spread spread = Spread::Uniform;
    std::uint64_t seed = 0;
    double nominal = 0;
    std::string nominalGap; // why the nominal inputs give no result
    WorstCase worst;
    std::vector<Sensitivity> sensitivities; // the largest swing first
    std::vector<ToleranceSample> samples;
    std::size_t computed = 0; // samples with a result
    std::size_t warned = 0;   // of them, computed with a formula outside its range
    double mean = 0, deviation = 0;
    std::array<double, kTolerancePercentiles.size()> percentiles{};
    std::vector<GapCount> gaps; // the most frequent reason first
    std::optional<ResultLimit> limit;
    std::optional<LimitShare> share;
    bool cancelled = false; // stopped before every sample was computed
};

// stop and done as ForEachOnEveryCore takes them: to cancel, and to show progress over
// ToleranceWork(setup, request) computations.
ToleranceAnalysis RunTolerance(const ToleranceSetup& setup, const ToleranceRequest& request,
                               const std::atomic<bool>* stop = nullptr, std::atomic<std::size_t>* done = nullptr);
std::size_t ToleranceWork(const ToleranceSetup& setup, const ToleranceRequest& request);

} // namespace qor

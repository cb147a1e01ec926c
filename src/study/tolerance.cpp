/*
 * Validates a tolerance request into a setup with one result and a probe over every toleranced
 * input, then runs the analysis. PlanOf lays out all the input points and every core computes
 * them. Fixed slices of the outcomes then give the nominal, the sensitivities, the worst case and
 * the samples. These slices rely on the plan's order: the nominal first, two ends per input, the
 * corners, then the samples. ToleranceWork counts the same computations the plan lays out, and
 * Summarise reduces the samples to statistics.
 */
#include "study/tolerance.h"

#include "study/every_core.h"
#include "study/tolerance_sampling.h"
#include "study/tolerance_stats.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qor {

namespace {

std::optional<std::string> TakeInput(const CQORDoc& doc, const Tolerance& tolerance,
                                     std::vector<DocumentField>& fields, std::vector<TolerancedInput>& inputs)
{
    // Each input is found, checked for a key already taken, and read on a copy of the document. A
    // nominal or bound that is not finite refuses it.
    auto found = FindField(doc, tolerance.field);
    if (const auto* reason = std::get_if<std::string>(&found))
        return *reason;
    if (std::ranges::any_of(inputs, [&](const TolerancedInput& in) { return tolerance.field == in.field.key; }))
        return "Допуск входного параметра «" + tolerance.field + "» задан дважды.";
    DocumentField& field = fields.emplace_back(std::get<DocumentField>(std::move(found)));
    CQORDoc copy = doc;
    const double nominal = field.value(copy);
    const ToleranceBounds bounds = BoundsOf(tolerance, nominal);
    if (!std::isfinite(nominal) || !std::isfinite(bounds.low) || !std::isfinite(bounds.high))
        return "У входного параметра «" + std::string(field.info.name) + "» нет числового значения.";
    inputs.push_back({field.info, tolerance, nominal, bounds});
    return std::nullopt;
}

} // namespace

double Sensitivity::Swing(double nominal) const
{
    // The larger departure of either end from the nominal: ends 8 and 11 about a nominal of 10
    // give 2.
    return std::max(std::abs(atLow - nominal), std::abs(atHigh - nominal));
}

std::variant<ToleranceSetup, std::string> MakeToleranceSetup(const CQORDoc& doc, const ToleranceRequest& request)
{
    if (request.tolerances.empty())
        return std::string("Не задан ни один допуск.");
    if (request.samples < 1 || request.samples > kMostSamples)
        return "Число выборок — от 1 до " + std::to_string(kMostSamples) + ".";
    std::vector<DocumentField> fields;
    std::vector<TolerancedInput> inputs;
    for (const Tolerance& tolerance : request.tolerances)
        if (auto reason = TakeInput(doc, tolerance, fields, inputs))
            return *reason;
    // A limit belongs to the studied result: when both are named they must match, and when only
    // the limit names one it becomes the result.
    if (request.limit && !request.result.empty() && request.limit->result != request.result)
        return "Предел ставится на исследуемый результат «" + request.result + "».";
    const std::string name = request.result.empty() && request.limit ? request.limit->result : request.result;
    auto results = FindResults(doc, name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name});
    if (const auto* reason = std::get_if<std::string>(&results))
        return *reason;
    auto& found = std::get<std::vector<DocumentResult>>(results);
    if (found.empty())
        return std::string("У этого расчета нет результатов.");
    // Only the first result found is kept; the probe's outcomes are later read through
    // values.front().
    found.resize(1);
    if (auto reason = CheckAnswers(request.answers))
        return *reason;
    const ResultInfo result = found.front().info;
    return ToleranceSetup{std::move(inputs), result, CalculationProbe(doc, std::move(fields), std::move(found), request.answers)};
}

namespace {

// The inputs of every computation of the analysis, in order: the nominal point, each input at
// the low and the high end of its tolerance, the corners of the box (when few enough), and
// the Monte Carlo samples.
struct Plan {
    std::vector<std::vector<double>> points;
    std::size_t corners = 0;
    std::size_t samples = 0;
};

std::vector<double> Nominal(const std::vector<TolerancedInput>& inputs)
{
    std::vector<double> values;
    for (const TolerancedInput& input : inputs)
        values.push_back(input.nominal);
    return values;
}

Plan PlanOf(const ToleranceSetup& setup, const ToleranceRequest& request)
{
    const std::vector<TolerancedInput>& inputs = setup.inputs;
    const std::vector<double> nominal = Nominal(inputs);
    Plan plan{{nominal}};
    // Each input alone moves to its low bound, then to its high bound, so ends 2i and 2i+1 belong
    // to input i.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        for (const double end : {inputs[i].bounds.low, inputs[i].bounds.high}) {
            plan.points.push_back(nominal);
            plan.points.back()[i] = end;
        }
    if (inputs.size() <= kMostCornerInputs) {
        plan.corners = std::size_t{1} << inputs.size();
        for (std::size_t corner = 0; corner < plan.corners; ++corner) {
            std::vector<double> point;
            for (std::size_t i = 0; i < inputs.size(); ++i)
                point.push_back((corner >> i & 1) ? inputs[i].bounds.high : inputs[i].bounds.low);
            plan.points.push_back(std::move(point));
        }
    }
    std::vector<ToleranceBounds> bounds;
    for (const TolerancedInput& input : inputs)
        bounds.push_back(input.bounds);
    std::vector<std::vector<double>> drawn = DrawSamples(bounds, request.spread, request.samples, request.seed);
    plan.samples = drawn.size();
    std::ranges::move(drawn, std::back_inserter(plan.points));
    return plan;
}

std::vector<Sensitivity> SensitivitiesOf(std::span<const ProbeOutcome> ends, double nominal)
{
    std::vector<Sensitivity> found;
    for (std::size_t i = 0; 2 * i + 1 < ends.size(); ++i)
        found.push_back({i, ends[2 * i].values.front(), ends[2 * i + 1].values.front()});
    // A swing that is not a number (an end without a result) sorts last.
    std::ranges::stable_sort(found, [&](const Sensitivity& a, const Sensitivity& b) {
        // Sorts by descending swing; stable sorting keeps input order among equal swings.
        const double sa = a.Swing(nominal), sb = b.Swing(nominal);
        return std::isnan(sb) ? !std::isnan(sa) : sa > sb;
    });
    return found;
}

WorstCase OverCorners(std::span<const ProbeOutcome> corners)
{
    WorstCase worst{INFINITY, -INFINITY, true, 0};
    for (const ProbeOutcome& corner : corners) {
        const double value = corner.values.front();
        // A corner without a result is counted, not used. If every corner lacks one, both extremes
        // become not-a-number instead of staying infinite.
        if (std::isnan(value)) {
            ++worst.gaps;
            continue;
        }
        worst.least = std::min(worst.least, value);
        worst.greatest = std::max(worst.greatest, value);
    }
    if (worst.gaps == corners.size())
        worst.least = worst.greatest = NAN;
    return worst;
}

// Beyond a few inputs the corners are too many: each input moves the result by its own
// swing, down and up, as if the others did not change it.
WorstCase FromSensitivities(const std::vector<Sensitivity>& sensitivities, double nominal)
{
    WorstCase worst{nominal, nominal, false, 0};
    for (const Sensitivity& s : sensitivities) {
        // Only decreases add to least and only increases to greatest. A nominal of 10 with ends
        // 8/11 and 10.5/9.5 gives 7.5 to 11.5.
        worst.least += std::min({0.0, s.atLow - nominal, s.atHigh - nominal});
        worst.greatest += std::max({0.0, s.atLow - nominal, s.atHigh - nominal});
    }
    return worst;
}

void Summarise(ToleranceAnalysis& analysis)
{
    std::vector<double> results;
    std::map<std::string, std::size_t> gaps;
    for (const ToleranceSample& sample : analysis.samples) {
        // Samples without a result are tallied by reason and left out of every statistic, the
        // warned count included.
        if (std::isnan(sample.result)) {
            ++gaps[sample.gap];
            continue;
        }
        results.push_back(sample.result);
        analysis.warned += sample.warned ? 1 : 0;
    }
    analysis.computed = results.size();
    const MeanAndDeviation spread = MeanAndDeviationOf(results);
    analysis.mean = spread.mean;
    analysis.deviation = spread.deviation;
    // Sorted for the percentiles; the mean and deviation were already taken and need no order.
    std::ranges::sort(results);
    for (std::size_t i = 0; i < kTolerancePercentiles.size(); ++i)
        analysis.percentiles[i] = QuantileOf(results, kTolerancePercentiles[i]);
    for (const auto& [reason, count] : gaps)
        analysis.gaps.push_back({reason, count});
    // The most frequent reason comes first; ties keep the map's order by reason text.
    std::ranges::stable_sort(analysis.gaps, std::greater{}, &GapCount::count);
    if (analysis.limit) {
        // The share past the limit counts only computed samples, with a Wilson interval for its
        // bounds.
        const auto past = static_cast<std::size_t>(std::ranges::count_if(results, [&](double r) { return analysis.limit->Passed(r); }));
        const ShareInterval share = WilsonInterval(past, results.size());
        analysis.share = LimitShare{past, share.share, share.low, share.high};
    }
}

} // namespace

std::size_t ToleranceWork(const ToleranceSetup& setup, const ToleranceRequest& request)
{
    // One nominal, two ends per input, 2^n corners when n is within kMostCornerInputs, then the
    // samples. If 3 inputs are within it, 1000 samples give 1 + 6 + 8 + 1000 = 1015.
    const std::size_t corners = setup.inputs.size() <= kMostCornerInputs ? std::size_t{1} << setup.inputs.size() : 0;
    return 1 + 2 * setup.inputs.size() + corners + request.samples;
}

ToleranceAnalysis RunTolerance(const ToleranceSetup& setup, const ToleranceRequest& request,
                               const std::atomic<bool>* stop, std::atomic<std::size_t>* done)
{
    Plan plan = PlanOf(setup, request);
    std::vector<ProbeOutcome> outcomes(plan.points.size());
    ForEachOnEveryCore(
        plan.points.size(), [&](std::size_t i) { outcomes[i] = setup.probe.At(plan.points[i]); }, stop, done);
    ToleranceAnalysis analysis;
    analysis.inputs = setup.inputs;
    analysis.result = setup.result;
    analysis.spread = request.spread;
    analysis.seed = request.seed;
    analysis.limit = request.limit;
    // A stopped run returns only the request's description, marked cancelled; its outcomes may be
    // partly uncomputed, so none is read.
    if (stop && stop->load()) {
        analysis.cancelled = true;
        return analysis;
    }
    const std::span<const ProbeOutcome> all(outcomes);
    analysis.nominal = all.front().values.front();
    analysis.nominalGap = all.front().gap;
    const std::size_t ends = 2 * setup.inputs.size();
    analysis.sensitivities = SensitivitiesOf(all.subspan(1, ends), analysis.nominal);
    // The corners give the worst case when they were computed; otherwise it is estimated from the
    // sensitivities.
    analysis.worst = plan.corners > 0 ? OverCorners(all.subspan(1 + ends, plan.corners))
                                      : FromSensitivities(analysis.sensitivities, analysis.nominal);
    // Samples start after the nominal, the 2n ends and the corners: index 15 for 3 inputs with 8
    // corners.
    const std::size_t first = 1 + ends + plan.corners;
    for (std::size_t i = 0; i < plan.samples; ++i) {
        const ProbeOutcome& outcome = outcomes[first + i];
        // The inputs are not needed again: a hundred thousand rows move rather than copy.
        analysis.samples.push_back(
            {std::move(plan.points[first + i]), outcome.values.front(), outcome.warned, outcome.gap});
    }
    Summarise(analysis);
    return analysis;
}

} // namespace qor

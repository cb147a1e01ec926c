/*
 * Wraps a CalculationProbe over a single input so that a study can compute its results at any
 * value. It builds that evaluator from a request's ASCII names and runs it over every value of a
 * range in parallel. MakeEvaluator must succeed before RunStudy, and the counting helpers then
 * read the finished Study.
 */
#include "study/study.h"

#include "study/every_core.h"

#include <algorithm>
#include <cmath>

namespace qor {

StudyEvaluator::StudyEvaluator(const CQORDoc& doc, DocumentField field, std::vector<DocumentResult> results,
                               std::vector<std::string> answers)
    : probe_(doc, {std::move(field)}, std::move(results), std::move(answers))
{
}

StudyPoint StudyEvaluator::At(double input) const
{
    // The probe takes a span with one input per field; the evaluator has exactly one field, so a
    // one-element span over the argument is enough.
    ProbeOutcome outcome = probe_.At(std::span(&input, 1));
    return {input, std::move(outcome.values), outcome.warned, std::move(outcome.gap)};
}

std::variant<StudyEvaluator, std::string> MakeEvaluator(const CQORDoc& doc, const StudyRequest& request)
{
    // The checks run in order: field, results, answers. The first failure's reason is returned and
    // nothing after it is looked up.
    auto field = FindField(doc, request.field);
    if (const auto* reason = std::get_if<std::string>(&field))
        return *reason;
    auto results = FindResults(doc, request.results);
    if (const auto* reason = std::get_if<std::string>(&results))
        return *reason;
    if (auto reason = CheckAnswers(request.answers))
        return *reason;
    return StudyEvaluator(doc, std::get<DocumentField>(std::move(field)),
                          std::get<std::vector<DocumentResult>>(std::move(results)), request.answers);
}

Study RunStudy(const StudyEvaluator& evaluator, const StudyRange& range)
{
    Study study{range, evaluator.Field(), {}, {}};
    for (const DocumentResult& result : evaluator.Results())
        study.results.push_back(result.info);
    const std::vector<double> inputs = StudyValues(range);
    // The vector is sized before the parallel loop so each worker writes only its own slot and the
    // vector never reallocates while it is shared.
    study.points.resize(inputs.size());
    // Each point is computed on its own copy of the document: the cores share nothing.
    ForEachOnEveryCore(inputs.size(), [&](std::size_t i) { study.points[i] = evaluator.At(inputs[i]); });
    return study;
}

std::optional<std::size_t> FindResult(const Study& study, const std::string& key)
{
    const auto found = std::ranges::find_if(study.results, [&](const ResultInfo& r) { return key == r.key; });
    if (found == study.results.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - study.results.begin());
}

std::size_t GapPoints(const Study& study)
{
    return std::ranges::count_if(study.points, [](const StudyPoint& point) {
        // Any non-finite value counts, infinities as well as not-a-number, and a point with
        // several gaps counts once.
        return std::ranges::any_of(point.values, [](double v) { return !std::isfinite(v); });
    });
}

std::size_t WarnedPoints(const Study& study)
{
    return std::ranges::count_if(study.points, &StudyPoint::warned);
}

} // namespace qor

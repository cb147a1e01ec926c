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
    ProbeOutcome outcome = probe_.At(std::span(&input, 1));
    return {input, std::move(outcome.values), outcome.warned, std::move(outcome.gap)};
}

std::variant<StudyEvaluator, std::string> MakeEvaluator(const CQORDoc& doc, const StudyRequest& request)
{
    const std::vector<DocumentField> fields = DocumentFieldsOf(doc.PracticeType);
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const DocumentField& f) { return request.field == f.info.key; });
    if (field == fields.end())
        return "Нет входного параметра «" + request.field + "» у этого расчета.";
    const std::optional<FieldInfo> taken = field->taken(doc);
    if (!taken)
        return "Поле «" + std::string(field->info.name) + "» не участвует в расчете при выбранных условиях.";
    const std::vector<DocumentResult> all = DocumentResultsOf(doc.PracticeType);
    std::vector<DocumentResult> chosen = request.results.empty() ? all : std::vector<DocumentResult>{};
    for (const std::string& name : request.results) {
        const auto result =
            std::find_if(all.begin(), all.end(), [&](const DocumentResult& r) { return name == r.info.key; });
        if (result == all.end())
            return "Нет результата «" + name + "» у этого расчета.";
        chosen.push_back(*result);
    }
    NamedAnswers check;
    for (const std::string& answer : request.answers)
        if (const auto reason = check.Add(answer))
            return *reason;
    // A size taken as an area is bounded as one.
    DocumentField studied = *field;
    studied.info = *taken;
    studied.info.key = field->info.key;
    return StudyEvaluator(doc, std::move(studied), std::move(chosen), request.answers);
}

Study RunStudy(const StudyEvaluator& evaluator, const StudyRange& range)
{
    Study study{range, evaluator.Field(), {}, {}};
    for (const DocumentResult& result : evaluator.Results())
        study.results.push_back(result.info);
    const std::vector<double> inputs = StudyValues(range);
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
        return std::ranges::any_of(point.values, [](double v) { return !std::isfinite(v); });
    });
}

std::size_t WarnedPoints(const Study& study)
{
    return std::ranges::count_if(study.points, &StudyPoint::warned);
}

} // namespace qor

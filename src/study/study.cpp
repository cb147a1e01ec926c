#include "study/study.h"

#include "document/calculation_run.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <thread>

namespace qor {

namespace {

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();
// Far more continues than any staged calculation takes to its answer.
constexpr int kMostContinues = 100;

StudyPoint Gap(double input, std::size_t results)
{
    return {input, std::vector<double>(results, kGap), false};
}

} // namespace

bool ComputeToAnswer(CQORDoc& doc, PracticeResults& results, Prompts& prompts)
{
    ComputeCalculation(doc, results, prompts, {}, ComputeStart::Afresh);
    doc.RecomputeNeeded = 0;
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    if (!practice->answered)
        return !results.Abandoned;
    for (int i = 0; i < kMostContinues && CanContinue(doc, results); ++i) {
        if (practice->answered(doc, results))
            return true;
        ComputeCalculation(doc, results, prompts, {}, ComputeStart::Continue);
    }
    return practice->answered(doc, results) && !results.Abandoned;
}

StudyEvaluator::StudyEvaluator(const CQORDoc& doc, DocumentField field, std::vector<DocumentResult> results,
                               std::vector<std::string> answers)
    : base_(doc), field_(std::move(field)), results_(std::move(results))
{
    for (const std::string& answer : answers)
        answers_.Add(answer);
    // Every point starts the calculation afresh, as new input does.
    base_.Stage = 0;
    base_.Continued = 0;
    base_.RecomputeNeeded = 1;
}

double StudyEvaluator::Current() const
{
    CQORDoc doc = base_;
    return field_.value(doc);
}

StudyPoint StudyEvaluator::At(double input) const
{
    if (!InDomain(field_.info, input))
        return Gap(input, results_.size());
    CQORDoc doc = base_;
    field_.value(doc) = input;
    // What the input pages would derive from the value, say the overheat a stage starts from.
    if (const PracticeEntry* practice = FindPractice(doc.PracticeType); practice->enter)
        practice->enter(doc);
    NamedAnswers answers = answers_;
    SilentPrompts prompts(answers);
    PracticeResults outcome;
    try {
        if (!ComputeToAnswer(doc, outcome, prompts))
            return Gap(input, results_.size());
    } catch (const UnsettledQuestion&) {
        return Gap(input, results_.size());
    }
    StudyPoint point{input, {}, !outcome.RangesLeft.empty() || std::ranges::any_of(outcome.Checks, Disagrees)};
    for (const DocumentResult& result : results_) {
        const double value = result.value(doc, outcome);
        point.values.push_back(std::isfinite(value) ? value : kGap);
    }
    return point;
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
    // Each point is computed on its own copy of the document: the cores share nothing, and each
    // point comes out as it would one after another. They take runs of points in turn, so that
    // a core never writes beside another's points and none waits while points remain.
    constexpr std::size_t kRun = 64;
    const std::size_t workers = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    std::atomic<std::size_t> next{0};
    std::vector<std::exception_ptr> failed(workers);
    const auto work = [&](std::size_t worker) {
        try {
            for (std::size_t first = next.fetch_add(kRun); first < inputs.size(); first = next.fetch_add(kRun))
                for (std::size_t i = first; i < std::min(first + kRun, inputs.size()); ++i)
                    study.points[i] = evaluator.At(inputs[i]);
        } catch (...) {
            failed[worker] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> running;
        for (std::size_t worker = 1; worker < workers; ++worker)
            running.emplace_back(work, worker);
        work(0);
    }
    for (const std::exception_ptr& failure : failed)
        if (failure)
            std::rethrow_exception(failure);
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

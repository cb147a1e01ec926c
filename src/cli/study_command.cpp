#include "cli/study_command.h"

#include "document/practice_registry.h"
#include "study/goal_seek.h"
#include "study/qt_study_chart.h"
#include "study/study_units.h"

#include <algorithm>
#include <iostream>

namespace qor {

namespace {

int Fail(const std::string& reason)
{
    std::cerr << "qor-render: error: " << reason << '\n';
    return 1;
}

std::optional<StudyGoal> SeekAskedGoal(const StudyEvaluator& evaluator, const Study& study,
                                       const RenderOptions& options, std::string& fault)
{
    if (!options.goalTarget)
        return std::nullopt;
    const auto result = std::find_if(study.results.begin(), study.results.end(),
                                     [&](const ResultInfo& r) { return options.goalResult == r.key; });
    if (result == study.results.end()) {
        fault = "the goal's result \"" + options.goalResult + "\" is not among the results of the study";
        return std::nullopt;
    }
    const std::size_t index = static_cast<std::size_t>(result - study.results.begin());
    const GoalAnswer answer = SeekGoal(evaluator, study, index, *options.goalTarget);
    StudyGoal goal{index, *options.goalTarget, std::nullopt, GoalAnswerText(study, index, *options.goalTarget, answer)};
    if (answer.reached)
        goal.input = answer.input;
    return goal;
}

} // namespace

int ListFields(int code)
{
    if (!FindPractice(code))
        return Fail("there is no calculation with the code " + std::to_string(code));
    std::cout << "Inputs of the calculation " << code << " (--study NAME=FROM:TO:COUNT[:log]):\n";
    for (const DocumentField& field : DocumentFieldsOf(code))
        std::cout << "  " << field.info.key << '\t' << field.info.name << '\t' << DisplayUnit(field.info.unit) << '\t'
                  << DomainRule(field.info.domain) << '\n';
    std::cout << "Results (--result NAME, --goal NAME=VALUE):\n";
    for (const DocumentResult& result : DocumentResultsOf(code))
        std::cout << "  " << result.info.key << '\t' << result.info.name << '\t' << result.info.unit << '\n';
    return 0;
}

int StudyCommand(const CQORDoc& doc, const RenderOptions& options)
{
    const auto made = MakeEvaluator(doc, {options.studyField, *options.studyRange, options.results, options.answers});
    if (const auto* reason = std::get_if<std::string>(&made))
        return Fail(*reason + " (qor-render --fields " + std::to_string(doc.PracticeType) + " lists them)");
    const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
    const Study study = RunStudy(evaluator, *options.studyRange);
    std::string fault;
    StudyMarks marks{evaluator.Current(), std::nullopt, SeekAskedGoal(evaluator, study, options, fault)};
    if (!fault.empty())
        return Fail(fault);
    if (const auto error = WriteStudy(QString::fromStdString(options.output), study, marks))
        return Fail(error->toStdString());
    if (marks.goal)
        std::cout << marks.goal->text << '\n';
    const auto warned = std::count_if(study.points.begin(), study.points.end(), [](const StudyPoint& p) { return p.warned; });
    if (warned > 0)
        std::cerr << "warning: " << warned << " of " << study.points.size()
                  << " points use a formula outside its range\n";
    return options.strict && warned > 0 ? kRangeLeftExit : 0;
}

} // namespace qor

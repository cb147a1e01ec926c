/*
 * Runs a --study on the document's calculation and lists a calculation's inputs and results for
 * --fields. StudyCommand builds an evaluator from the study field, range, results and answers,
 * then runs it over the range. If no point has a value, it stops and lists the gap reasons.
 * Otherwise it seeks the asked goal and writes the study with its marks in the chosen CSV form. It
 * then prints the goal's text and counts the points outside a formula's range. Every failure
 * prints one line to stderr and gives exit code 1.
 */
#include "cli/study_command.h"

#include "document/practice_registry.h"
#include "study/gap_reasons.h"
#include "study/goal_seek.h"
#include "study/qt_study_chart.h"
#include "study/study_units.h"

#include <iostream>

namespace qor {

namespace {

// Both commands report every failure through here, so the prefix and the exit code 1 stay the same
// everywhere.
int Fail(const std::string& reason)
{
    std::cerr << "qor-render: error: " << reason << '\n';
    return 1;
}

// The goal is sought only when --goal gave a target. An unknown result name sets fault and returns
// nothing, so callers must read fault to tell a failure from no goal being asked.
std::optional<StudyGoal> SeekAskedGoal(const StudyEvaluator& evaluator, const Study& study,
                                       const RenderOptions& options, std::string& fault)
{
    if (!options.goalTarget)
        return std::nullopt;
    const std::optional<std::size_t> index = FindResult(study, options.goalResult);
    if (!index) {
        fault = "the goal's result \"" + options.goalResult + "\" is not among the results of the study";
        return std::nullopt;
    }
    return SeekStudyGoal(evaluator, study, *index, *options.goalTarget);
}

// Empty axes tell nothing: the reasons do.
int FailWithoutValues(const Study& study)
{
    std::string reasons;
    for (const GapReason& gap : GapReasons(study))
        reasons += "\n  " + GapReasonLine(study, gap);
    return Fail("no point of the study gives a value; nothing was written:" + reasons);
}

} // namespace

int ListFields(int number)
{
    const PracticeCode code{number};
    if (!FindPractice(code))
        return Fail("there is no calculation with the code " + std::to_string(number));
    std::cout << "Inputs of the calculation " << number << " (--study NAME=FROM:TO:COUNT[:log]):\n";
    for (const DocumentField& field : DocumentFieldsOf(code))
        std::cout << "  " << field.info.key << '\t' << field.info.name << '\t' << DisplayUnit(field.info.unit) << '\t'
                  << FieldRule(field.info) << '\n';
    std::cout << "Results (--result NAME, --goal NAME=VALUE):\n";
    for (const DocumentResult& result : DocumentResultsOf(code))
        std::cout << "  " << result.info.key << '\t' << result.info.name << '\t' << result.info.unit << '\n';
    return 0;
}

int StudyCommand(const CQORDoc& doc, const RenderOptions& options)
{
    // studyRange is dereferenced unchecked: this must run only when --study parsed a range.
    const auto made = MakeEvaluator(doc, {options.studyField, *options.studyRange, options.results, options.answers});
    if (const auto* reason = std::get_if<std::string>(&made))
        return Fail(*reason + " (qor-render --fields " + std::to_string(CodeNumber(doc.PracticeType)) + " lists them)");
    const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
    const Study study = RunStudy(evaluator, *options.studyRange);
    if (NoValues(study))
        return FailWithoutValues(study);
    std::string fault;
    // The goal search runs while marks are built, so fault must be checked right after and before
    // anything is written.
    StudyMarks marks{evaluator.Current(), std::nullopt, SeekAskedGoal(evaluator, study, options, fault)};
    if (!fault.empty())
        return Fail(fault);
    if (const auto error = WriteStudy(QString::fromStdString(options.output), study, marks, options.csv))
        return Fail(error->toStdString());
    if (marks.goal)
        std::cout << marks.goal->text << '\n';
    const std::size_t warned = WarnedPoints(study);
    if (warned > 0)
        std::cerr << "warning: " << warned << " of " << study.points.size()
                  << " points use a formula outside its range\n";
    // Points outside a range change the exit code only with --strict: 2 warned points of 40 give 3
    // with --strict and 0 without.
    return options.strict && warned > 0 ? kRangeLeftExit : 0;
}

} // namespace qor

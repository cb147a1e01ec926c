#include "study/goal_seek.h"

#include "report/number_format.h"
#include "study/study_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {

namespace {

struct Bracket {
    double a, fa; // fa = result − target at a
    double b, fb;
};

// The first pair of neighbouring points between which the result crosses the target.
std::optional<Bracket> FindBracket(const Study& study, std::size_t result, double target)
{
    for (std::size_t i = 0; i + 1 < study.points.size(); ++i) {
        const double fa = study.points[i].values[result] - target;
        const double fb = study.points[i + 1].values[result] - target;
        if (std::isfinite(fa) && std::isfinite(fb) && (fa == 0 || fa * fb < 0))
            return Bracket{study.points[i].input, fa, study.points[i + 1].input, fb};
    }
    if (!study.points.empty()) {
        const StudyPoint& last = study.points.back();
        if (last.values[result] == target)
            return Bracket{last.input, 0, last.input, 0};
    }
    return std::nullopt;
}

// Halves the bracket until it is narrower than the tolerance; a gap inside it ends the
// halving at the side known.
double Bisect(const StudyEvaluator& evaluator, std::size_t result, double target, Bracket bracket)
{
    if (bracket.fa == 0)
        return bracket.a;
    while (std::abs(bracket.b - bracket.a) > kGoalTolerance * std::max(std::abs(bracket.a), std::abs(bracket.b))) {
        const double middle = (bracket.a + bracket.b) / 2;
        if (middle == bracket.a || middle == bracket.b)
            break;
        const double fm = evaluator.At(middle).values[result] - target;
        if (!std::isfinite(fm))
            break;
        if (fm == 0)
            return middle;
        if (fm * bracket.fa < 0)
            bracket.b = middle, bracket.fb = fm;
        else
            bracket.a = middle, bracket.fa = fm;
    }
    return std::abs(bracket.fa) <= std::abs(bracket.fb) ? bracket.a : bracket.b;
}

} // namespace

GoalAnswer SeekGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target)
{
    GoalAnswer answer;
    if (const std::optional<Bracket> bracket = FindBracket(study, result, target)) {
        answer.input = Bisect(evaluator, result, target, *bracket);
        answer.value = evaluator.At(answer.input).values[result];
        answer.reached = std::isfinite(answer.value);
        if (answer.reached)
            return answer;
    }
    answer.least = answer.greatest = std::numeric_limits<double>::quiet_NaN();
    for (const StudyPoint& point : study.points) {
        const double v = point.values[result];
        if (!std::isfinite(v))
            continue;
        answer.least = std::isfinite(answer.least) ? std::min(answer.least, v) : v;
        answer.greatest = std::isfinite(answer.greatest) ? std::max(answer.greatest, v) : v;
    }
    return answer;
}

std::string GoalAnswerText(const Study& study, std::size_t result, double target, const GoalAnswer& answer)
{
    const ResultInfo& r = study.results[result];
    const std::string goal = std::string(r.name) + " = " + FormatNumber("%G", target) + UnitSuffix(r.unit);
    if (answer.reached)
        return goal + " при " + study.field.key + " = " + FormatNumber("%.7G", answer.input) +
               UnitSuffix(DisplayUnit(study.field.unit));
    if (!std::isfinite(answer.least))
        return goal + ": в диапазоне не достигается (нет ни одного значения)";
    return goal + ": в диапазоне не достигается (от " + FormatNumber("%G", answer.least) + " до " +
           FormatNumber("%G", answer.greatest) + UnitSuffix(r.unit) + ")";
}

StudyGoal SeekStudyGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target)
{
    const GoalAnswer answer = SeekGoal(evaluator, study, result, target);
    StudyGoal goal{result, target, std::nullopt, GoalAnswerText(study, result, target, answer)};
    if (answer.reached)
        goal.input = answer.input;
    return goal;
}

} // namespace qor

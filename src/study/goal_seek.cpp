#include "study/goal_seek.h"

#include "report/number_format.h"
#include "study/shown_names.h"
#include "study/study_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qor {

namespace {

// A result that still differs across the closed bracket by more than this share of what it
// spans on the study's points leaps there: no input gives the target.
constexpr double kLeapShare = 1e-3;

struct Bracket {
    double a, va; // va: the result at a
    double b, vb;
};

// The first pair of neighbouring points from the one at `start` between which the result
// crosses the target.
std::optional<Bracket> FindBracket(const Study& study, std::size_t result, double target, std::size_t& start)
{
    for (std::size_t& i = start; i + 1 < study.points.size(); ++i) {
        const double va = study.points[i].values[result];
        const double vb = study.points[i + 1].values[result];
        const double fa = va - target;
        const double fb = vb - target;
        if (std::isfinite(fa) && std::isfinite(fb) && (fa == 0 || fa * fb < 0))
        {
            const Bracket found{study.points[i].input, va, study.points[i + 1].input, vb};
            ++i;
            return found;
        }
    }
    if (start + 1 == study.points.size()) {
        ++start;
        const StudyPoint& last = study.points.back();
        if (last.values[result] == target)
            return Bracket{last.input, target, last.input, target};
    }
    return std::nullopt;
}

// Narrower than the tolerance, or as narrow as the numbers go.
bool Closed(const Bracket& bracket)
{
    const double middle = (bracket.a + bracket.b) / 2;
    return middle == bracket.a || middle == bracket.b ||
           std::abs(bracket.b - bracket.a) <= kGoalTolerance * std::max(std::abs(bracket.a), std::abs(bracket.b));
}

// Halves the bracket until it is closed; nullopt when a gap lies inside it: the result does not
// pass through the target there, it stops.
std::optional<Bracket> Bisect(const ResultAt& at, double target, Bracket bracket)
{
    while (bracket.va != target && !Closed(bracket)) {
        const double middle = (bracket.a + bracket.b) / 2;
        const double vm = at(middle);
        if (!std::isfinite(vm))
            return std::nullopt;
        if (vm == target)
            return Bracket{middle, vm, middle, vm};
        if ((vm - target) * (bracket.va - target) < 0)
            bracket.b = middle, bracket.vb = vm;
        else
            bracket.a = middle, bracket.va = vm;
    }
    return bracket;
}

// The result stays apart on the two sides of a bracket shrunk to nothing.
bool Leaps(const Bracket& bracket, double span)
{
    return Closed(bracket) && std::abs(bracket.vb - bracket.va) > kLeapShare * span;
}

// The least and the greatest value of the result on the study's points.
void FindSpan(const Study& study, std::size_t result, GoalAnswer& answer)
{
    answer.least = answer.greatest = std::numeric_limits<double>::quiet_NaN();
    for (const StudyPoint& point : study.points) {
        const double v = point.values[result];
        if (!std::isfinite(v))
            continue;
        answer.least = std::isfinite(answer.least) ? std::min(answer.least, v) : v;
        answer.greatest = std::isfinite(answer.greatest) ? std::max(answer.greatest, v) : v;
    }
}

// The leap, as the input grows.
void TakeLeap(Bracket bracket, GoalAnswer& answer)
{
    if (bracket.a > bracket.b)
        bracket = Bracket{bracket.b, bracket.vb, bracket.a, bracket.va};
    answer.jumps = true;
    answer.input = (bracket.a + bracket.b) / 2;
    answer.before = bracket.va;
    answer.after = bracket.vb;
}

} // namespace

GoalAnswer SeekGoal(const ResultAt& at, const Study& study, std::size_t result, double target)
{
    GoalAnswer answer;
    FindSpan(study, result, answer);
    std::size_t start = 0;
    for (std::optional<Bracket> bracket; (bracket = FindBracket(study, result, target, start));) {
        const std::optional<Bracket> closed = Bisect(at, target, *bracket);
        if (!closed)
            continue;
        if (Leaps(*closed, answer.greatest - answer.least)) {
            TakeLeap(*closed, answer);
            return answer;
        }
        answer.input = std::abs(closed->va - target) <= std::abs(closed->vb - target) ? closed->a : closed->b;
        answer.value = at(answer.input);
        answer.reached = std::isfinite(answer.value);
        return answer;
    }
    return answer;
}

GoalAnswer SeekGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target)
{
    return SeekGoal([&](double input) { return evaluator.At(input).values[result]; }, study, result, target);
}

std::string GoalAnswerText(const Study& study, std::size_t result, double target, const GoalAnswer& answer)
{
    const ResultInfo& r = study.results[result];
    const std::string goal = ShownSymbol(r) + " = " + FormatNumber("%G", target) + UnitSuffix(r.unit);
    if (answer.reached)
        return goal + " при " + ShownSymbol(study.field) + " = " + FormatNumber("%.7G", answer.input) +
               UnitSuffix(DisplayUnit(study.field.unit));
    if (answer.jumps)
        return goal + ": результат перескакивает через цель при " + ShownSymbol(study.field) + " ≈ " +
               FormatNumber("%.7G", answer.input) + ": от " + FormatNumber("%G", answer.before) + " до " +
               FormatNumber("%G", answer.after) + UnitSuffix(r.unit);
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

#pragma once
// The input value at which a result of a study reaches a target: bracketed on the study's
// points, narrowed by bisection and checked by one more computation.
#include "study/study.h"
#include "study/study_marks.h"

#include <functional>
#include <optional>

namespace qor {

inline constexpr double kGoalTolerance = 1e-6; // relative, on the input

struct GoalAnswer {
    bool reached = false;
    bool jumps = false; // the result leaps over the target at input: no input gives it
    double input = 0;   // where the result reaches the target, or leaps over it
    double value = 0;   // the result computed there, when reached
    double before = 0;  // the result just below the leap's input, and just above it
    double after = 0;
    // The least and the greatest value the result takes on the study's points (not-a-number
    // when every point is a gap).
    double least = 0;
    double greatest = 0;
};

// The result at an input, not-a-number for a gap.
using ResultAt = std::function<double(double)>;

// A bracket with a gap inside it is no crossing: the next one is sought.
GoalAnswer SeekGoal(const ResultAt& at, const Study& study, std::size_t result, double target);
GoalAnswer SeekGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target);

// "t_К = 60 °C при P = 123.4 Вт", "t_К = 60 °C: в диапазоне не достигается (от 20 до 50 °C)" or
// "α = 45 Вт/(м²·К): результат перескакивает через цель при w ≈ 11.295: от 33.4 до 57.4 Вт/(м²·К)"
std::string GoalAnswerText(const Study& study, std::size_t result, double target, const GoalAnswer& answer);

// The goal as the chart marks it: sought, and its answer written.
StudyGoal SeekStudyGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target);

} // namespace qor

#pragma once
// The input value at which a result of a study reaches a target: bracketed on the study's
// points, narrowed by bisection and checked by one more computation.
#include "study/study.h"
#include "study/study_marks.h"

#include <optional>

namespace qor {

inline constexpr double kGoalTolerance = 1e-6; // relative, on the input

struct GoalAnswer {
    bool reached = false;
    double input = 0; // where the result reaches the target, when reached
    double value = 0; // the result computed there
    // The least and the greatest value the result takes on the study's points, when not reached
    // (not-a-number when every point is a gap).
    double least = 0;
    double greatest = 0;
};

GoalAnswer SeekGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target);

// "t_К = 60 °C при P = 123.4 Вт" or "t_К = 60 °C: в диапазоне не достигается (от 20 до 50 °C)"
std::string GoalAnswerText(const Study& study, std::size_t result, double target, const GoalAnswer& answer);

// The goal as the chart marks it: sought, and its answer written.
StudyGoal SeekStudyGoal(const StudyEvaluator& evaluator, const Study& study, std::size_t result, double target);

} // namespace qor

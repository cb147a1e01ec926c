#pragma once
// What a study's chart marks besides its curves: the input's value in the calculation, the
// cursor the user moves, and the goal with its answer.
#include <cstddef>
#include <optional>
#include <string>

namespace qor {

struct StudyGoal {
    std::size_t result = 0;
    double target = 0;
    std::optional<double> input; // where it is reached
    std::string text;            // the answer as the chart writes it under the plot
};

struct StudyMarks {
    std::optional<double> current; // the input's value in the calculation
    std::optional<double> cursor;  // the slider's or the mouse's input, with the values there
    std::optional<StudyGoal> goal;
};

} // namespace qor

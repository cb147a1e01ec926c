/*
 * Builds the answers a study passes back to the calculation. It walks the recorded answers in
 * order, skips every one that is not a choice, and makes one NAME=VALUE entry per distinct name.
 */
#include "study/answers_given.h"

#include "report/practice_results.h"

#include <algorithm>
#include <cstdio>

namespace qor {

namespace {

// Exactly, and a whole number without a fraction.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

std::vector<std::string> AnswersGiven(const PracticeResults& results)
{
    std::vector<std::string> given;
    std::vector<std::string> names;
    for (const GivenAnswer& answer : results.Answers) {
        if (answer.kind != QuestionKind::Choice)
            continue;
        // names and given share indices, so a later asking of the same name appends to its entry:
        // X answered 2, then 3, gives "X=2,3".
        const auto named = std::ranges::find(names, answer.name);
        if (named == names.end()) {
            names.push_back(answer.name);
            given.push_back(answer.name + "=" + Number(answer.value));
        } else {
            given[static_cast<std::size_t>(named - names.begin())] += "," + Number(answer.value);
        }
    }
    return given;
}

} // namespace qor

#pragma once
// The choices the user made in the calculation's dialogs, by question name and in the order
// asked, so that a study of it takes the same choices instead of the dialogs' opening state.
// Values read off a chart for the case at hand (β″ of the radiator, a factor beyond a table)
// are left to each point: they follow the inputs the study changes.
#include <string>
#include <vector>

namespace qor {

struct PracticeResults;

// "NAME=VALUE[,VALUE...]", one value per asking, as NamedAnswers takes them.
std::vector<std::string> AnswersGiven(const PracticeResults& results);

} // namespace qor

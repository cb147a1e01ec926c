#pragma once
// The answers the user gave on the way through the calculation shown, by question name, so that
// a study of it takes the same choices (the radiator's base, type, zone and material) instead of
// the dialogs' opening state. β″ is left to its model: it follows B, which the study changes.
#include <string>
#include <vector>

namespace qor {

class CQORDoc;
struct PracticeResults;

std::vector<std::string> AnswersGiven(const CQORDoc& doc, const PracticeResults& results);

} // namespace qor

#pragma once
// The answers a calculation of the note is walked with, nobody at the dialogs: the worked
// example's (a set that belongs together), each replaced by an answer given of the same name.
#include "document/named_answers.h"
#include "document/practice_code.h"

#include <string>
#include <vector>

namespace qor {

// The reason when a given answer is not NAME=VALUE[,VALUE...].
std::optional<std::string> AddNoteAnswers(NamedAnswers& answers, PracticeCode code, const std::vector<std::string>& given);

} // namespace qor

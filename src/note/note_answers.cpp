/*
 * Adds the registered practice's worked-example answers, ignoring what Add returns for them, then
 * the given answers, stopping at the first given answer Add rejects and returning its reason.
 */
#include "note/note_answers.h"

#include "document/practice_registry.h"

namespace qor {

std::optional<std::string> AddNoteAnswers(NamedAnswers& answers, PracticeCode code, const std::vector<std::string>& given)
{
    if (const PracticeEntry* practice = FindPractice(code))
        for (const char* answer : practice->exampleAnswers)
            answers.Add(answer);
    for (const std::string& answer : given)
        if (auto reason = answers.Add(answer))
            return reason;
    return std::nullopt;
}

} // namespace qor

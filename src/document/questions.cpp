/*
 * Builds the questions several calculations share, copies a calculation's question list from the
 * registry, and reads a one-value answer.
 */
#include "document/questions.h"

#include "document/practice_registry.h"

namespace qor {

std::vector<QuestionInfo> QuestionsOf(PracticeCode code)
{
    const PracticeEntry* practice = FindPractice(code);
    return practice ? std::vector<QuestionInfo>(practice->questions.begin(), practice->questions.end())
                    : std::vector<QuestionInfo>{};
}

Question SearchNotice(double sought, double selected, int medium, bool hide)
{
    // The check box opens ticked when hide is set; the numbers shown are the sought temperature,
    // the selected one and the medium, in that order.
    return {kSearchNoticeQuestion,
            QuestionKind::Notice,
            {{kSearchNoticeQuestion, hide ? 1.0 : 0.0}},
            {sought, selected, static_cast<double>(medium)},
            {}};
}

Question MissingValue(const char* name, std::vector<double> shown, double proposed)
{
    return {name, QuestionKind::Reading, {{name, proposed}}, std::move(shown), {}};
}

std::optional<double> AskOne(Prompts& prompts, const Question& question)
{
    const Answer answer = prompts.Ask(question);
    // A dialog closed without OK and an answer with no values both give nothing.
    return answer && !answer->empty() ? std::optional(answer->front()) : std::nullopt;
}

} // namespace qor

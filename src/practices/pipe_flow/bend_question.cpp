/*
 * Builds the bend question and reads its two answers back as a bent flag and a radius.
 */
#include "practices/pipe_flow/bend_question.h"

namespace qor {

Question BendQuestion(double radius)
{
    return {kBendQuestion, QuestionKind::Choice, {{kBentPipeQuestion, 0}, {kBendRadiusQuestion, radius}}, {}, {}};
}

std::optional<BendAnswer> AskBend(Prompts& prompts, double radius)
{
    const Answer answer = prompts.Ask(BendQuestion(radius));
    // A closed dialog or fewer than two answers gives nothing.
    if (!answer || answer->size() < 2)
        return std::nullopt;
    return BendAnswer{(*answer)[0] != 0, (*answer)[1]};
}

} // namespace qor

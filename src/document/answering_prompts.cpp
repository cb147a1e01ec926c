#include "document/answering_prompts.h"

#include "document/questions.h"

namespace qor {

void AnsweringPrompts::RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text)
{
    if (Answers.Exhausted(question))
        throw UnsettledQuestion(std::string(question), text);
    Message(icon, text);
}

std::optional<bool> AnsweringPrompts::TemperatureSearchNotice(double /*sought*/, double /*selected*/,
                                                              int /*medium*/, bool hide)
{
    return Answers.Take(kSearchNoticeQuestion, hide ? 1 : 0) != 0;
}

std::optional<double> AnsweringPrompts::AskLaminarLengthFactor(double /*lengthRatio*/, double proposed)
{
    return Answers.Take(kLaminarFactorQuestion, proposed);
}

std::optional<double> AnsweringPrompts::AskTransitionalFactorK(double /*reynolds*/, double proposed)
{
    return Answers.Take(kTransitionalFactorQuestion, proposed);
}

std::optional<double> AnsweringPrompts::AskTurbulentLengthFactor(double /*reynolds*/, double /*lengthRatio*/,
                                                                 double proposed)
{
    return Answers.Take(kTurbulentFactorQuestion, proposed);
}

std::optional<double> AnsweringPrompts::AskPressureFactor(double /*pressure*/, double proposed)
{
    return Answers.Take(kPressureFactorQuestion, proposed);
}

} // namespace qor

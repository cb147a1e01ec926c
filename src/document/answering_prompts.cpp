#include "document/answering_prompts.h"

namespace qor {

void AnsweringPrompts::RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text)
{
    if (Answers.Exhausted(question))
        throw UnsettledQuestion(std::string(question), text);
    Message(icon, text);
}

Answer AnsweringPrompts::Ask(const Question& question)
{
    std::vector<double> given;
    for (const AskedValue& value : question.values)
        given.push_back(Fitted(value, Answers.Take(value.name, value.opening)));
    return given;
}

} // namespace qor

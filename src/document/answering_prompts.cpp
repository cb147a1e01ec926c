/*
 * Answers dialog questions from named answers given in advance. Ask takes each value by its name,
 * or the value's opening value when it is not named. It rejects a named value that its dialog
 * cannot hold and returns the fitted values in the question's order. RefuseAnswer throws once that
 * question has no answer left, instead of asking again.
 */
#include "document/answering_prompts.h"

#include <cstdio>

namespace qor {

void AnsweringPrompts::RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text)
{
    if (Answers.Exhausted(question))
        throw UnsettledQuestion(std::string(question), text);
    Message(icon, text);
}

namespace {

// Within the slider's ends or the list's items; any number where the dialog takes any.
bool Holds(const AskedValue& value, double given)
{
    switch (value.fit) {
    case AnswerFit::Clamped: return given >= value.min && given <= value.max;
    // A list from min to max takes anything below max + 1: with min 0 and max 2, 2.5 passes and 3
    // does not.
    case AnswerFit::Listed: return given >= value.min && given < value.max + 1;
    default: return true;
    }
}

std::string Whole(double value)
{
    char text[32];
    // %g drops trailing zeros, so 5 prints as 5 and 0.25 as 0.25.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

Answer AnsweringPrompts::Ask(const Question& question)
{
    std::vector<double> given;
    for (const AskedValue& value : question.values) {
        // Has is read before Take, so only values given by name are checked against their dialog.
        const bool named = Answers.Has(value.name);
        const double taken = Answers.Take(value.name, value.opening);
        if (named && !Holds(value, taken))
            throw AnswerOutsideDialog(value.name, "the answer " + value.name + "=" + Whole(taken) +
                                                      " is not one its dialog takes: from " + Whole(value.min) +
                                                      " to " + Whole(value.max));
        given.push_back(Fitted(value, taken));
    }
    return given;
}

} // namespace qor

#pragma once
// Prompts that answer every question's values by their names from answers given in advance,
// or as the dialog stands when it opens. A refused answer that would only be given again stops
// the calculation with UnsettledQuestion instead of asking for ever.
#include "document/named_answers.h"
#include "document/prompts.h"

namespace qor {

// An answer given by name that its dialog cannot hold: beyond its slider or its list. Giving it
// again would change nothing, so it stops the calculation as an unsettled question does.
struct AnswerOutsideDialog : UnsettledQuestion {
    using UnsettledQuestion::UnsettledQuestion;
};

class AnsweringPrompts : public Prompts {
public:
    explicit AnsweringPrompts(NamedAnswers& answers) : Answers(answers) {}

    void RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text) override;
    Answer Ask(const Question& question) override;

    NamedAnswers& Answers;
};

} // namespace qor

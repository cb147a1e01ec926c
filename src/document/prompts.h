#pragma once
// How the core asks and tells the user. The desktop program answers with message boxes and
// the dialog each question names, qor-render and studies answer by name or as the dialog
// opens, tests script the answers.
#include "document/question.h"

#include <string>
#include <string_view>

namespace qor {

enum class MessageIcon {
    Information,
    Error,
    // A calculation's own check refusing its data: the box "Ошибка", without an icon.
    PlainError,
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Lines of the text are separated by '\r', as in the program's message texts.
    virtual void Message(MessageIcon icon, const std::string& text) = 0;
    // The calculation cannot take the answer just given to a question (by its value's name):
    // it says why, then asks the same question again.
    virtual void RefuseAnswer(std::string_view /*question*/, MessageIcon icon, const std::string& text)
    {
        Message(icon, text);
    }
    // By default the dialog is closed with OK as it opened.
    virtual Answer Ask(const Question& question) { return Openings(question); }
};

} // namespace qor

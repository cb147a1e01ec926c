#pragma once
// How the core asks and tells the user. The desktop program answers with message boxes and
// dialogs, qor-render prints and takes each dialog's default, tests script the answers.
#include <string>

namespace qor {

enum class MessageIcon { Information, Error };

class Prompts {
public:
    virtual ~Prompts() = default;
    // Lines of the text are separated by '\r', as in the program's message texts.
    virtual void Message(MessageIcon icon, const std::string& text) = 0;
};

} // namespace qor

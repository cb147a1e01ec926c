#pragma once
// Messages of a run without a display go to stderr, one text line per message line; questions
// are answered by name from the command line, or as their dialogs open.
#include "document/answering_prompts.h"

#include <iostream>

namespace qor {

class ConsolePrompts : public AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;

    void Message(MessageIcon icon, const std::string& text) override
    {
        std::string lines = text;
        while (!lines.empty() && lines.back() == '\r')
            lines.pop_back();
        for (char& c : lines)
            if (c == '\r')
                c = '\n';
        std::cerr << (icon != MessageIcon::Information ? "qor-render: error: " : "qor-render: ") << lines << '\n';
    }
};

} // namespace qor

#pragma once
// Messages of a run without a display go to stderr, one text line per message line.
#include "document/prompts.h"

#include <iostream>

namespace qor {

class ConsolePrompts : public Prompts {
public:
    void Message(MessageIcon icon, const std::string& text) override
    {
        std::string lines = text;
        while (!lines.empty() && lines.back() == '\r')
            lines.pop_back();
        for (char& c : lines)
            if (c == '\r')
                c = '\n';
        std::cerr << (icon == MessageIcon::Error ? "qor-render: error: " : "qor-render: ") << lines << '\n';
    }
};

} // namespace qor

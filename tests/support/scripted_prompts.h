#pragma once
// Keeps every message the core shows, so tests can assert on texts and icons.
#include "document/prompts.h"

#include <string>
#include <vector>

namespace qor::test {

struct ShownMessage {
    MessageIcon icon;
    std::string text;
};

class ScriptedPrompts : public Prompts {
public:
    void Message(MessageIcon icon, const std::string& text) override { shown.push_back({icon, text}); }
    std::vector<ShownMessage> shown;
};

} // namespace qor::test

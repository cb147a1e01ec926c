#pragma once
// Prompts for computing without a user: every question answered by name or as its dialog
// opens, and no message shown.
#include "document/answering_prompts.h"

namespace qor {

class SilentPrompts : public AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;
    void Message(MessageIcon, const std::string&) override {}
};

} // namespace qor

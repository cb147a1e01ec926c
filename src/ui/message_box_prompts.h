#pragma once
// The desktop program's answer to the core: message boxes, and for each question the dialog of
// its name.
#include "document/prompts.h"

#include <QWidget>

namespace qor {

class MessageBoxPrompts : public Prompts {
public:
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Message(MessageIcon icon, const std::string& text) override;
    Answer Ask(const Question& question) override;

private:
    QWidget* parent_;
};

} // namespace qor

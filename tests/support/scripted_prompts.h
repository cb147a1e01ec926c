#pragma once
// Keeps every message the core shows and every question it asks, and answers each question from
// a script by its name, so tests can assert on texts, dialogs and answers.
#include "document/prompts.h"
#include "document/questions.h"

#include <deque>
#include <initializer_list>
#include <map>
#include <stdexcept>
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

    // Refused answers by question name; the message goes with the others. A script that keeps
    // giving a refused answer stops the test instead of looping.
    std::vector<std::string> refused;
    void RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text) override
    {
        refused.emplace_back(question);
        if (refused.size() > 20)
            throw std::runtime_error("the script keeps giving a refused answer");
        Message(icon, text);
    }

    // Every question as asked, in order.
    std::vector<Question> asked;
    // The askings of one question.
    std::vector<Question> Asked(const std::string& name) const
    {
        std::vector<Question> named;
        for (const Question& question : asked)
            if (question.name == name)
                named.push_back(question);
        return named;
    }

    // Answers of a question taken in turn, one per asking: its values, or nothing for a dialog
    // closed without OK. Unscripted, a notice is closed with Esc and every other dialog with OK
    // as it opened.
    void Script(const std::string& name, std::initializer_list<Answer> answers)
    {
        script_[name].insert(script_[name].end(), answers);
    }

    Answer Ask(const Question& question) override
    {
        asked.push_back(question);
        std::deque<Answer>& scripted = script_[question.name];
        if (scripted.empty())
            return question.kind == QuestionKind::Notice ? Answer() : Prompts::Ask(question);
        Answer answer = scripted.front();
        scripted.pop_front();
        return answer;
    }

private:
    std::map<std::string, std::deque<Answer>> script_;
};

// A dialog closed with OK on these values.
inline Answer Given(std::initializer_list<double> values)
{
    return std::vector<double>(values);
}
inline Answer Given(double value)
{
    return std::vector<double>{value};
}

} // namespace qor::test

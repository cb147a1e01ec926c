#pragma once
// Answers to a calculation's questions given in advance by the questions' names, as the
// renderer takes them from its command line: one value per asking, the last one repeating.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// A question whose answer was refused and would be given again unchanged.
struct UnsettledQuestion : std::runtime_error {
    UnsettledQuestion(std::string questionName, const std::string& why);
    std::string question;
};

class NamedAnswers {
public:
    // Takes "NAME=VALUE[,VALUE...]"; returns the reason when it cannot.
    std::optional<std::string> Add(std::string_view given);

    // The next answer to the question, or the dialog's state when it opens when none was given.
    double Take(std::string_view question, double opening);

    // True when the next asking would be answered as the last one was.
    bool Exhausted(std::string_view question) const;

    // An answer was given for the question by name.
    bool Has(std::string_view question) const { return answers_.contains(question); }

    // Names that were given but never asked.
    std::vector<std::string> Unasked() const;

private:
    struct Given {
        std::vector<double> values;
        std::size_t taken = 0;
    };
    std::map<std::string, Given, std::less<>> answers_;
};

} // namespace qor

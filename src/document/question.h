#pragma once
// A question a calculation asks on its way, as data: the dialog's ASCII name, what kind of
// answer it wants, the values it shows and the answer it proposes. The desktop program shows
// the dialog of that name; qor-render, studies and tests answer each value by its name.
#include <optional>
#include <string>
#include <vector>

namespace qor {

enum class QuestionKind {
    Notice,  // tells the user something and offers a check box; the calculation goes on alike
    Reading, // a value read off a chart or a table for the case at hand: each case reads its own
    Choice,  // a design choice: a study repeats it at every point
};

// How an answer becomes what the dialog can hold.
enum class AnswerFit {
    AsGiven,
    Clamped, // a slider or a radio group: a whole position within [min, max]
    Listed,  // an index into a list of max + 1 items; any other selects nothing (−1)
};

struct AskedValue {
    std::string name; // ASCII, as --answer NAME=VALUE gives it
    double opening;   // the dialog's state when it opens: the proposed answer
    AnswerFit fit = AnswerFit::AsGiven;
    double min = 0;
    double max = 0;
};

struct Question {
    std::string name; // the dialog; a single value's own name
    QuestionKind kind;
    std::vector<AskedValue> values; // what the dialog gives back, in order
    std::vector<double> shown;      // the numbers it shows beside them
    std::vector<std::string> items; // the list it offers to choose from
};

// One value per asked value; nothing when the dialog was closed without OK.
using Answer = std::optional<std::vector<double>>;

// The dialog closed as it opened.
std::vector<double> Openings(const Question& question);

// A value as the dialog can hold it.
double Fitted(const AskedValue& value, double given);

// One value asked and answered in a computation, in the order asked.
struct GivenAnswer {
    std::string name;
    QuestionKind kind;
    double value;
    std::vector<double> shown = {}; // the numbers the dialog showed beside it
};

} // namespace qor

#pragma once
// The outcome of a calculation's computation: its own results record, and what every
// calculation leaves alike. The view draws it and keeps it between repaints; studies read it.
#include "document/inputs_outside.h"
#include "document/question.h"
#include "report/method_check.h"

#include <any>
#include <vector>

namespace qor {

struct PracticeResults {
    // The calculation's results record, by its type; one not computed yet is the empty one.
    template <class Results>
    Results& Of()
    {
        if (!Record.has_value() || Record.type() != typeid(Results))
            Record.emplace<Results>();
        return std::any_cast<Results&>(Record);
    }
    template <class Results>
    const Results& Of() const
    {
        static const Results kEmpty{};
        const Results* held = std::any_cast<Results>(&Record);
        return held ? *held : kEmpty;
    }

    std::any Record;
    // A check of a staged calculation abandoned it: no report and no continuing until it is
    // computed afresh.
    bool Abandoned = false;
    // The declared ranges of validity that the last computation left, with their values.
    std::vector<RangeLeft> RangesLeft;
    // The key results of the last computation against their second methods.
    std::vector<MethodCheck> Checks;
    // The inputs the last computation took as unknown, with the values the document holds.
    std::vector<InputOutside> InputsOutside;
    // The questions asked since the calculation was computed afresh, with the answers given.
    std::vector<GivenAnswer> Answers;
};

} // namespace qor

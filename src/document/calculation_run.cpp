/*
 * Runs a document's calculation through its registry entry. The inputs are taken, a Computation is
 * filled from the document and the previous outcome, and the practice computes. The stage, flags,
 * ranges and checks are then copied back to the document and the outcome. Every question goes
 * through a recording wrapper, so the outcome lists the answers given. CanContinue uses the same
 * entry and the outcome to decide whether the continue command may follow.
 */
#include "document/calculation_run.h"

#include "document/CQORDoc.h"
#include "document/computation.h"
#include "document/practice_registry.h"

#include <optional>

namespace qor {

namespace {

// Passes every question on and keeps each value answered.
class RecordingPrompts : public Prompts {
public:
    // Both references must outlive the wrapper; the answer list is only appended to here.
    RecordingPrompts(Prompts& asked, std::vector<GivenAnswer>& given) : asked_(asked), given_(given) {}
    void Message(MessageIcon icon, const std::string& text) override { asked_.Message(icon, text); }
    void RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text) override
    {
        asked_.RefuseAnswer(question, icon, text);
    }
    Answer Ask(const Question& question) override
    {
        Answer answer = asked_.Ask(question);
        // A refused question (an empty answer) records nothing. Otherwise values and answers are
        // paired by position, and the shorter of the two sets how many are kept.
        if (answer)
            for (std::size_t i = 0; i < question.values.size() && i < answer->size(); ++i)
                given_.push_back({question.values[i].name, question.kind, (*answer)[i], question.shown});
        return answer;
    }

private:
    Prompts& asked_;
    std::vector<GivenAnswer>& given_;
};

} // namespace

void ComputeCalculation(CQORDoc& doc, PracticeResults& outcome, Prompts& prompts,
                        const TemperatureSearchSetting& search, ComputeStart start)
{
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    if (!practice)
        return;
    // Each number outside its field is unknown to the calculation, so that what depends on it
    // comes out undefined while the document keeps the value as it is.
    TakenInputs taken = TakeInputs(doc, *practice);
    // Only a fresh start clears the outcome. A continue keeps the earlier answers, ranges and
    // checks, so new answers are appended after them.
    if (start == ComputeStart::Afresh) {
        outcome.Abandoned = false;
        outcome.RangesLeft.clear();
        outcome.Checks.clear();
        outcome.InputsOutside = std::move(taken.outside);
        outcome.Answers.clear();
    }
    RecordingPrompts asked(prompts, outcome.Answers);
    Computation computation(asked, doc.WorkDir);
    computation.Search = search;
    computation.Stage = doc.Stage;
    computation.Continued = doc.Continued != 0;
    computation.Continuing = start == ComputeStart::Continue;
    computation.Abandoned = outcome.Abandoned;
    computation.RangesLeft = outcome.RangesLeft;
    computation.Checks = outcome.Checks;
    // The copy holding unknowns is computed when there is one, but keep below writes to the real
    // document.
    practice->compute(taken.unknown ? *taken.unknown : doc, outcome, computation);
    doc.Stage = computation.Stage;
    doc.Continued = computation.Continued ? 1 : 0;
    outcome.Abandoned = computation.Abandoned;
    outcome.RangesLeft = std::move(computation.RangesLeft);
    outcome.Checks = std::move(computation.Checks);
    if (practice->keep)
        practice->keep(doc, outcome);
}

bool CanContinue(const CQORDoc& doc, const PracticeResults& results)
{
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    if (!practice || !practice->staged)
        return false;
    // New input allows continuing even after a check abandoned the calculation.
    if (doc.RecomputeNeeded != 0)
        return true;
    // A practice without endsAtAnswer or without answered is never finished by this test.
    const bool finished = practice->endsAtAnswer && practice->answered && practice->answered(doc, results);
    return !results.Abandoned && !finished;
}

} // namespace qor

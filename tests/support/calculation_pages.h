#pragma once
// Every page a calculation shows: computed as a repaint after new input would, then after each
// use of the continue command, with every question answered as its dialog opens.
#include "document/CQORDoc.h"
#include "document/answering_prompts.h"
#include "document/practice_registry.h"
#include "report/continue_command.h"
#include "report/repaint.h"
#include "report/report_view.h"

#include <string>
#include <vector>

namespace qor::test {

class QuietPrompts : public AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;
    void Message(MessageIcon, const std::string&) override {}
};

// Calls eachPage(view) for the page of every stage; a staged calculation is continued, as the
// continue command does, until nine continues or an answer it refuses for good, whichever
// comes first.
template <typename EachPage>
void ForEachPage(CQORDoc& doc, const PictureCatalogue& pictures, EachPage eachPage)
{
    NamedAnswers answers;
    QuietPrompts prompts(answers);
    ReportView view(doc, pictures);
    view.ViewMode = kReportMode;
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    const int continues = practice->staged ? 9 : 0;
    try {
        doc.RecomputeNeeded = 1;
        RunPendingCompute(view, prompts);
        for (int stage = 0; stage <= continues; ++stage) {
            if (stage > 0)
                ContinueCalculation(view, prompts);
            eachPage(view);
        }
    } catch (const UnsettledQuestion&) {
        // The default answer refused for good: the pages reached so far were seen.
    }
}

// The codes of the catalogue, in its order.
inline std::vector<PracticeCode> CatalogueCodes()
{
    std::vector<PracticeCode> codes;
    for (const PracticeEntry& practice : PracticeRegistry())
        codes.push_back(practice.code);
    return codes;
}

} // namespace qor::test

/*
 * Fills the document for one note source: from a practice's example when an example code is given,
 * otherwise from the file. Either way, the calculation's code must name a registered practice.
 */
#include "cli/take_calculation.h"

#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"

namespace qor {

namespace {

std::optional<std::string> Unavailable(PracticeCode code)
{
    if (!FindPractice(code))
        return "there is no calculation with the code " + std::to_string(CodeNumber(code));
    return std::nullopt;
}

} // namespace

std::optional<std::string> TakeCalculation(const NoteSource& source, CQORDoc& doc, Prompts& prompts)
{
    if (source.exampleCode) {
        if (auto reason = Unavailable(PracticeCode{*source.exampleCode}))
            return reason;
        doc.PracticeType = PracticeCode{*source.exampleCode};
        // FindPractice cannot return null here, because Unavailable has just found this code. The
        // example starts at stage 0 and is flagged for recomputing.
        FindPractice(doc.PracticeType)->loadExample(doc);
        doc.Stage = 0;
        doc.RecomputeNeeded = 1;
        return std::nullopt;
    }
    if (OpenCalculationFile(source.file, doc, prompts) != LoadOutcome::Loaded)
        return "\"" + source.file + "\" was not rendered";
    // A file can load with a code that no practice has. That is reported only after the document
    // already holds it.
    return Unavailable(doc.PracticeType);
}

} // namespace qor

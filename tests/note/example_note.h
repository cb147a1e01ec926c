/*
 * Composes one explanatory note from the worked examples of the given practice codes, in the same
 * way for every test and tool that includes this header. For each code it builds the example
 * document and fills a set of answers. It then wraps those answers in silent prompts and pairs the
 * document with the prompts as one calculation. ComposeNote lays out all the calculations with the
 * pictures from the source tree, and a returned reason string is thrown as an exception.
 */
#pragma once
// The explanatory note of worked examples, composed as qor-render --report composes it.
#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"
#include "note/note_answers.h"
#include "note/qt_note_export.h"
#include "report/qt_picture_catalogue.h"
#include "support/example_doc.h"

#include <deque>
#include <stdexcept>

namespace qor::test {

// Collects the code of each entry in PracticeRegistry, in registry order.
inline std::vector<PracticeCode> EveryCode()
{
    std::vector<PracticeCode> codes;
    for (const PracticeEntry& practice : PracticeRegistry())
        codes.push_back(practice.code);
    return codes;
}

inline const QtPictureCatalogue& SourcePictures()
{
    // Built once on first call and shared by every caller; pictures are taken from the source
    // tree's resources/Graf.
    static const QtPictureCatalogue pictures("/nonexistent", QOR_SOURCE_DIR "/resources/Graf");
    return pictures;
}

inline ExplanatoryNote ExampleNote(const std::vector<PracticeCode>& codes, bool numberBySections = false)
{
    // Deques keep their elements in place when pushed at the end, so the pointers stored in
    // calculations stay valid as more codes are added; a vector could reallocate and leave them
    // dangling.
    std::deque<CQORDoc> docs;
    std::deque<NamedAnswers> answers;
    std::deque<SilentPrompts> prompts;
    std::vector<NoteCalculation> calculations;
    for (PracticeCode code : codes) {
        docs.push_back(ExampleDoc(code));
        AddNoteAnswers(answers.emplace_back(), code, {});
        // The answers must be filled before the prompts are built from answers.back().
        calculations.push_back({&docs.back(), &prompts.emplace_back(answers.back())});
    }
    auto note = ComposeNote(calculations, SourcePictures(), numberBySections);
    // ComposeNote yields either a reason string or the note.
    if (const auto* reason = std::get_if<std::string>(&note))
        throw std::runtime_error(*reason);
    return std::get<ExplanatoryNote>(std::move(note));
}

} // namespace qor::test

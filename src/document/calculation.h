#pragma once
// A calculation's typed routines and tables, bound into its registry record: the record then
// computes, reads fields and results through the document alike for every calculation.
#include "document/CQORDoc.h"
#include "document/computation.h"
#include "document/practice_registry.h"
#include "report/practice_results.h"

namespace qor {

template <class Input, class Results>
struct Calculation {
    // From the input (inputs outside their fields unknown) and the results of the page before,
    // which a staged calculation goes on from.
    Results (*compute)(const Input&, const Results& previous, Computation&);
    std::span<const InputField<Input>> fields;
    std::span<const ResultField<Input, Results>> results;
    FieldTaking<Input> taking = nullptr;
    // What the calculation writes back into the document's input.
    void (*keep)(Input&, const Results&) = nullptr;
    // What the input pages set besides the fields they show, from those fields.
    void (*enter)(Input&) = nullptr;
    // A staged calculation has come to its answer on this page.
    bool (*answered)(const Input&, const Results&, int stage) = nullptr;
};

template <class Input, class Results>
void BindCalculation(PracticeEntry& entry, const Calculation<Input, Results>& c)
{
    entry.compute = [compute = c.compute](const CQORDoc& doc, PracticeResults& outcome, Computation& computation) {
        Results computed = compute(doc.In<Input>(), outcome.Of<Results>(), computation);
        outcome.Of<Results>() = std::move(computed);
    };
    if (c.keep)
        entry.keep = [keep = c.keep](CQORDoc& doc, const PracticeResults& outcome) {
            keep(doc.In<Input>(), outcome.Of<Results>());
        };
    if (c.enter)
        entry.enter = [enter = c.enter](CQORDoc& doc) { enter(doc.In<Input>()); };
    if (c.answered)
        entry.answered = [answered = c.answered](const CQORDoc& doc, const PracticeResults& outcome) {
            return answered(doc.In<Input>(), outcome.Of<Results>(), doc.Stage);
        };
    if (entry.fields.empty())
        entry.fields = BindFields<Input>(c.fields, c.taking);
    for (const ResultField<Input, Results>& field : c.results)
        entry.results.push_back({field.info, [field](const CQORDoc& doc, const PracticeResults& outcome) {
                                     return field.Read(doc.In<Input>(), outcome.Of<Results>());
                                 }});
}

} // namespace qor

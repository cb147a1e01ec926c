#include "note/note.h"

namespace qor {

std::vector<const NoteFormula*> NoteFormulas(const ExplanatoryNote& note)
{
    std::vector<const NoteFormula*> formulas;
    for (const NoteSection& section : note.sections)
        for (const NoteBlock& block : section.blocks)
            if (block.kind == NoteBlock::Kind::Formula)
                formulas.push_back(&block.formula);
    return formulas;
}

} // namespace qor

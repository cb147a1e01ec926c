#pragma once
// Builds the explanatory note: computes each calculation as the program does, walks its stages
// with the continue command, reads every page back as running text, numbers the formulas
// through the document and explains their symbols from the calculation's tables.
#include "note/note.h"
#include "note/page_blocks.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qor {

class CQORDoc;
class PictureCatalogue;
class Prompts;
struct PracticeResults;

// The keys of the fields and results a formula's explanation lists; nothing for a picture
// that is no formula.
using FormulaTerms = std::function<std::optional<std::vector<std::string>>(const std::string& picture)>;

class NoteBuilder {
public:
    NoteBuilder(const PictureCatalogue& pictures, PageReading reading, FormulaTerms terms, bool numberBySections);
    // Adds the calculation of the document as a section; the document moves to its last stage.
    // False, with nothing added, when the calculation was abandoned before its first page.
    bool AddCalculation(CQORDoc& doc, Prompts& prompts);
    const ExplanatoryNote& Note() const { return note_; }

private:
    void AddPage(NoteSection& section, std::vector<NoteBlock> blocks, CQORDoc& doc, const PracticeResults& outcome);
    std::string NextNumber();
    const PictureCatalogue& pictures_;
    PageReading reading_;
    FormulaTerms terms_;
    bool numberBySections_;
    int formulasInSection_ = 0;
    int formulas_ = 0;
    std::vector<std::string> explained_; // keys of the section explained so far
    ExplanatoryNote note_;
};

// The title of a calculation in the catalogue without its number: "Теплоотдача плоской поверхности".
std::string SectionTitle(const char* catalogueText);

} // namespace qor

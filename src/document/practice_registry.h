#pragma once
// One record per calculation, exported by its folder: the catalogue entry, the input and result
// tables, the computation and the page, the file block and the questions. The registry is the
// list of these records; a code outside it selects nothing anywhere.
#include "document/document_fields.h"
#include "document/document_results.h"
#include "document/practice_code.h"
#include "document/question.h"
#include "document/questions.h"

#include <functional>
#include <optional>
#include <span>

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct Computation;
struct PracticeResults;
struct ReportCursor;

enum class FileVersion { V2 = 2, V3 = 3, V4 = 4 };
enum class CatalogueSection { General, Schematic };

// A chart an answer was read off, with the case's point on it in the chart bitmap's pixels.
struct ChartReading {
    int bitmap;
    double x;
    double y;
};

struct PracticeEntry {
    PracticeCode code;
    CatalogueSection section;
    const char* catalogueText;
    const char* inputCaption;
    void (*loadExample)(CQORDoc&);
    void (*report)(ReportView&, ReportCursor);
    void (*storeBlock)(const CQORDoc&, ArchiveWriter&);
    // Reads the block of the given file version into the document, with its conversions.
    void (*loadBlock)(CQORDoc&, ArchiveReader&, FileVersion);
    // A staged calculation goes on page by page with the continue command.
    bool staged = false;
    // The continue command stops once `answered` holds (the approximations have settled), where
    // the others start again from their first page.
    bool endsAtAnswer = false;
    std::span<const QuestionInfo> questions = {};
    // The worked example's answers to its questions, "NAME=VALUE" as NamedAnswers takes them: a
    // set that belongs together (a type with a profile of it, a base the element fits), which
    // a study takes for every question not answered otherwise.
    std::span<const char* const> exampleAnswers = {};

    // Computes from the document's input (inputs outside their fields already unknown) into
    // the outcome's record. Bound by BindCalculation from the calculation's typed routines.
    std::function<void(const CQORDoc&, PracticeResults&, Computation&)> compute = {};
    // Writes back into the document's input what the calculation keeps there (an answer, a
    // point of a characteristic); empty where it keeps nothing.
    std::function<void(CQORDoc&, const PracticeResults&)> keep = {};
    // Sets in the document's input what the input pages derive from the fields they show (the
    // overheat a staged calculation starts from), so that a study point starts as new input
    // does; empty where the pages set the fields only.
    std::function<void(CQORDoc&)> enter = {};
    // Whether a staged calculation has come to its answer, so that a study knows how far to
    // continue it; empty where the first computation gives the answer.
    std::function<bool(const CQORDoc&, const PracticeResults&)> answered = {};
    // The chart an answer given was read off, for the explanatory note; nothing for the others.
    std::function<std::optional<ChartReading>(const GivenAnswer&)> chartOfAnswer = {};
    std::vector<DocumentField> fields = {};
    std::vector<DocumentCount> counts = {};
    std::vector<DocumentResult> results = {};
};

std::span<const PracticeEntry> PracticeRegistry();
// nullptr for a code outside the registry.
const PracticeEntry* FindPractice(PracticeCode code);

} // namespace qor

#pragma once
// One row per calculation code: the catalogue entry and the routines bound to the code; every
// row binds all of them but the continue command. A code outside the table selects nothing
// anywhere.
#include <span>

namespace qor {

class ArchiveReader;
class ArchiveWriter;
class CQORDoc;
class ReportView;
struct ReportCursor;

enum class FileVersion { V2 = 2, V3 = 3, V4 = 4 };
enum class CatalogueSection { General, Schematic };

struct PracticeEntry {
    int code;
    CatalogueSection section;
    const char* catalogueText;
    const char* inputCaption;
    void (*loadExample)(CQORDoc&);
    void (*compute)(ReportView&);
    void (*report)(ReportView&, ReportCursor);
    void (*storeBlock)(const CQORDoc&, ArchiveWriter&);
    // Reads the block of the given file version into the document, with its conversions.
    void (*loadBlock)(CQORDoc&, ArchiveReader&, FileVersion);
    // The continue-calculation command of a staged calculation; nullptr for single-stage ones.
    void (*advanceStage)(ReportView&);
    // Whether a staged calculation has come to its answer, so that a study knows how far to
    // continue it; nullptr where the first computation gives the answer.
    bool (*answered)(const ReportView&) = nullptr;
};

std::span<const PracticeEntry> PracticeRegistry();
// nullptr for a code outside the table.
const PracticeEntry* FindPractice(int code);

} // namespace qor

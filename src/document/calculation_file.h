#pragma once
// The .qor calculation file: a version tag, the practice code and the practice's block.
#include "document/archive.h"

#include <filesystem>
#include <string>

namespace qor {

class CQORDoc;
class Prompts;

enum class LoadOutcome {
    Loaded,  // the calculation was taken over and a recompute requested
    Refused, // an unsupported version: only the scroll state was reset
    Damaged, // unreadable, cut short or damaged: the document is untouched
};

Bytes StoreCalculation(const CQORDoc& doc);

// Reads into a copy of the document and takes it over only when the whole file was read.
LoadOutcome LoadCalculation(CQORDoc& doc, const Bytes& bytes, Prompts& prompts,
                            const std::string& fileName);

LoadOutcome OpenCalculationFile(const std::filesystem::path& path, CQORDoc& doc, Prompts& prompts);
// Returns false after telling the user why; the old file then stays as it was.
bool SaveCalculationFile(const std::filesystem::path& path, const CQORDoc& doc, Prompts& prompts);

} // namespace qor

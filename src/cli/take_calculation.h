#pragma once
// A calculation put into a document from a file or from a practice's example data.
#include "cli/render_options.h"

#include <optional>
#include <string>

namespace qor {

class CQORDoc;
class Prompts;

// The reason when it cannot be put there.
std::optional<std::string> TakeCalculation(const NoteSource& source, CQORDoc& doc, Prompts& prompts);

} // namespace qor

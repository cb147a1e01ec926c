#pragma once
// qor-render's studies: --study with its results and goal, and --fields.
#include "cli/render_options.h"

namespace qor {

class CQORDoc;

// Lists the inputs and results of the calculation CODE on stdout; 1 when there is none.
int ListFields(int code);

// Runs the study the options ask on the document's calculation and writes it to the output;
// the goal's answer and the points outside a formula's range go to stderr. The exit code.
int StudyCommand(const CQORDoc& doc, const RenderOptions& options);

} // namespace qor

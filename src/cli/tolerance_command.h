#pragma once
// qor-render's tolerance analysis: --tolerance with its samples, seed and limit.
#include "cli/render_options.h"

namespace qor {

class CQORDoc;

// Runs the analysis the options ask on the document's calculation and writes it to the output;
// the samples without a result go to stderr. The exit code: 1 when no sample gave a result.
int ToleranceCommand(const CQORDoc& doc, const RenderOptions& options);

} // namespace qor

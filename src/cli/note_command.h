#pragma once
// qor-render --report: the explanatory note of calculation files and examples, as ODT or PDF.
#include "cli/render_options.h"

#include <QString>

namespace qor {

class ConsolePrompts;

// The exit code.
int NoteCommand(const RenderOptions& options, ConsolePrompts& prompts, const QString& filesDir, const QString& grafDir);

} // namespace qor

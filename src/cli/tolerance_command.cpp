/*
 * Runs a --tolerance analysis: it builds the setup from the document and the request, runs the
 * samples, reports each gap count to stderr, writes the output and then picks the exit code.
 */
#include "cli/tolerance_command.h"

#include "document/practice_registry.h"
#include "study/qt_tolerance_chart.h"

#include <iostream>

namespace qor {

int ToleranceCommand(const CQORDoc& doc, const RenderOptions& options)
{
    const auto made = MakeToleranceSetup(doc, options.tolerance);
    if (const auto* reason = std::get_if<std::string>(&made)) {
        std::cerr << "qor-render: error: " << *reason << " (qor-render --fields "
                  << CodeNumber(doc.PracticeType) << " lists the inputs and results)\n";
        return 1;
    }
    const ToleranceAnalysis analysis = RunTolerance(std::get<ToleranceSetup>(made), options.tolerance);
    for (const GapCount& gap : analysis.gaps)
        std::cerr << "warning: " << gap.count << " of " << analysis.samples.size() << " samples give no result: "
                  << gap.reason << '\n';
    // The output is written before the computed count is checked. A run where no sample gave a
    // result still writes its file but exits 1.
    if (const auto error = WriteTolerance(QString::fromStdString(options.output), analysis, options.csv)) {
        std::cerr << "qor-render: error: " << error->toStdString() << '\n';
        return 1;
    }
    if (analysis.computed == 0) {
        std::cerr << "qor-render: error: no sample gave a result\n";
        return 1;
    }
    return options.strict && analysis.warned > 0 ? kRangeLeftExit : 0;
}

} // namespace qor

/*
 * Runs the tolerance command. The tolerances remembered for the practice code open the dialog. On
 * acceptance the choice is stored, the settings are saved when a saver is set, and a request
 * carrying the answers given is turned into a setup. A failed setup shows its reason and yields
 * null. Otherwise the analysis runs with its progress shown, and a run that returns nothing also
 * yields null before any window is made.
 */
#include "ui/tolerance_flow.h"

#include "report/report_view.h"
#include "study/answers_given.h"
#include "study/opening_tolerance.h"
#include "ui/message_box.h"
#include "ui/tolerance_dialog.h"
#include "ui/tolerance_run.h"
#include "ui/tolerance_window.h"

namespace qor {

ToleranceWindow* OpenTolerance(ReportView& view, QWidget* parent)
{
    const RememberedTolerance* remembered = FindRememberedTolerance(view.Options, CodeNumber(view.Doc.PracticeType));
    ToleranceDialog dialog(view.Doc, OpeningTolerance(view.Doc, remembered), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const RememberedTolerance chosen = dialog.Chosen();
    RememberTolerance(view.Options, chosen);
    if (view.SaveSettings)
        view.SaveSettings();
    ToleranceRequest request = ToleranceRequestOf(chosen);
    // The choices made in the calculation's dialogs hold for every sample.
    request.answers = AnswersGiven(view.Results);
    // Yields either a setup or a reason string.
    const auto made = MakeToleranceSetup(view.Doc, request);
    if (const auto* reason = std::get_if<std::string>(&made)) {
        ShowMessage(parent, QMessageBox::Warning, dialog.windowTitle(), QString::fromStdString(*reason));
        return nullptr;
    }
    std::optional<ToleranceAnalysis> analysis = RunWithProgress(std::get<ToleranceSetup>(made), request, parent);
    // An empty result means no analysis to show, so no window is made.
    if (!analysis)
        return nullptr;
    auto* window = new ToleranceWindow(std::move(*analysis), parent);
    window->show();
    return window;
}

} // namespace qor

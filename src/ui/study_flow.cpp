/*
 * Runs the study command from start to end. It looks up the study remembered for this
 * calculation's practice code and opens the dialog with it. On acceptance it stores the choice in
 * the options and saves the settings when a saver is set. The choice becomes a request carrying
 * the answers already given, and an evaluator is built from it. The study then runs under a wait
 * cursor, and its window is created and shown; a failed evaluator shows its reason instead and
 * yields null.
 */
#include "ui/study_flow.h"

#include "report/report_view.h"
#include "study/answers_given.h"
#include "study/goal_seek.h"
#include "study/opening_study.h"
#include "ui/message_box.h"
#include "ui/study_dialog.h"
#include "ui/study_window.h"
#include "ui/wait_cursor.h"

namespace qor {

namespace {

// The marks start from the evaluator's current input. The goal is sought only when the chosen goal
// result is found among the study's results; otherwise it stays empty.
StudyMarks MarksOf(const StudyEvaluator& evaluator, const Study& study, const RememberedStudy& chosen)
{
    StudyMarks marks{evaluator.Current(), std::nullopt, std::nullopt};
    if (const std::optional<std::size_t> result = FindResult(study, chosen.goalResult))
        marks.goal = SeekStudyGoal(evaluator, study, *result, chosen.goalTarget);
    return marks;
}

} // namespace

StudyWindow* OpenStudy(ReportView& view, QWidget* parent)
{
    // May be null when nothing was remembered for this practice code; OpeningStudy receives it as
    // it is.
    const RememberedStudy* remembered = FindRememberedStudy(view.Options, CodeNumber(view.Doc.PracticeType));
    StudyDialog dialog(view.Doc, OpeningStudy(view.Doc, remembered), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const RememberedStudy chosen = dialog.Chosen();
    RememberStudy(view.Options, chosen);
    if (view.SaveSettings)
        view.SaveSettings();
    StudyRequest request = RequestOf(chosen);
    // The choices made in the calculation's dialogs hold for every point.
    request.answers = AnswersGiven(view.Results);
    const auto made = MakeEvaluator(view.Doc, request);
    // MakeEvaluator yields either an evaluator or a reason string. The string case ends the
    // command with a warning, before anything is computed.
    if (const auto* reason = std::get_if<std::string>(&made)) {
        ShowMessage(parent, QMessageBox::Warning, dialog.windowTitle(), QString::fromStdString(*reason));
        return nullptr;
    }
    const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
    // The wait cursor lives until the function returns, so it covers both the run and the window's
    // construction.
    const WaitCursor waiting;
    Study study = RunStudy(evaluator, request.range);
    const StudyMarks marks = MarksOf(evaluator, study, chosen);
    // The window frees itself when closed, so the returned pointer must not be used after that.
    auto* window = new StudyWindow(std::move(study), marks, parent);
    window->show();
    return window;
}

} // namespace qor

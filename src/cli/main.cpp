// qor-render: draws a calculation file or a practice's example data to PNG, PDF, SVG or a
// text listing of the page, without a display. Questions are answered by name from the
// command line, or as their dialogs open.
#include "app/file_places.h"
#include "cli/console_prompts.h"
#include "cli/note_command.h"
#include "cli/render_options.h"
#include "cli/study_command.h"
#include "cli/take_calculation.h"
#include "cli/tolerance_command.h"
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "document/questions.h"
#include "materials/material_library.h"
#include "report/continue_command.h"
#include "report/input_notice.h"
#include "report/qt_page_render.h"
#include "report/qt_picture_catalogue.h"
#include "report/repaint.h"
#include "report/report_view.h"

#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <set>

namespace {

int Fail(const std::string& reason)
{
    std::cerr << "qor-render: error: " << reason << '\n';
    return 1;
}

int ListQuestions(int code)
{
    const qor::PracticeEntry* practice = qor::FindPractice(qor::PracticeCode{code});
    if (!practice)
        return Fail("there is no calculation with the code " + std::to_string(code));
    const std::span<const qor::QuestionInfo> questions = practice->questions;
    if (questions.empty())
        std::cout << "The calculation " << code << " asks no questions.\n";
    for (const qor::QuestionInfo& question : questions)
        std::cout << question.name << "\t" << question.meaning << '\n';
    return 0;
}

// Computes as a repaint after new input would, then continues the calculation as often as
// asked. Returns the reason when a question stays unsettled.
std::optional<std::string> WalkStages(qor::ReportView& view, int continues, qor::Prompts& prompts)
{
    try {
        qor::RunPendingCompute(view, prompts);
        for (int i = 0; i < continues; ++i)
            qor::ContinueCalculation(view, prompts);
    } catch (const qor::AnswerOutsideDialog&) {
        throw; // a wrong command line, not a question left open
    } catch (const qor::UnsettledQuestion& unsettled) {
        prompts.Message(qor::MessageIcon::Error, unsettled.what());
        return "the answer to the question \"" + unsettled.question +
               "\" was refused and would be given again; settle it with --answer " + unsettled.question +
               "=VALUE (qor-render --questions CODE lists the questions)";
    }
    return std::nullopt;
}

int WrongCommandLine(const std::string& reason)
{
    std::cerr << "qor-render: " << reason << '\n' << qor::kRenderUsage;
    return 2;
}

// A name the calculation never asks is a slip of the pen, not an answer to keep for later.
std::optional<std::string> UnknownAnswer(const qor::NamedAnswers& answers, qor::PracticeCode code)
{
    const std::vector<qor::QuestionInfo> questions = qor::QuestionsOf(code);
    for (const std::string& name : answers.Unasked())
        if (std::ranges::none_of(questions, [&](const qor::QuestionInfo& q) { return name == q.name; }))
            return "the calculation " + std::to_string(qor::CodeNumber(code)) + " asks no question \"" + name +
                   "\" (qor-render --questions " + std::to_string(qor::CodeNumber(code)) + " lists them)";
    return std::nullopt;
}

// Qt's own warnings (no XDG_RUNTIME_DIR, a font it lacks) tell the user of a page nothing.
void HearNothingOfQt(QtMsgType, const QMessageLogContext&, const QString&) {}

// A page drawn without its formulas is written all the same, but not in silence.
void WarnOfMissingPictures(const qor::QtPictureCatalogue& pictures)
{
    const std::vector<std::string> missing = pictures.MissingFormulaImages();
    if (missing.empty())
        return;
    std::cerr << "warning: " << missing.size() << " formula pictures could not be read from "
              << pictures.GrafDir().toStdString() << " (--graf DIR names their folder), e.g. " << missing.front() << '\n';
}

// Draws the page the options ask and writes it; the exit code.
int RenderPage(const qor::RenderOptions& options, qor::CQORDoc& doc, qor::ConsolePrompts& prompts,
               const qor::FilePlaces& places)
{
    const qor::PracticeEntry* practice = qor::FindPractice(doc.PracticeType);
    if (options.stage && !(practice && practice->staged))
        return Fail("this calculation has no stages to show");

    const QString grafDir = options.grafDir.empty() ? places.grafDir : QString::fromStdString(options.grafDir);
    qor::QtPictureCatalogue pictures(places.filesDir, grafDir);
    qor::ReportView view(doc, pictures);
    view.ViewMode = qor::kReportMode;
    view.LineStep = qor::MeasureLineStep();
    if (const auto reason = WalkStages(view, options.stage.value_or(0), prompts))
        return Fail(*reason);
    for (const std::string& name : prompts.Answers.Unasked())
        std::cerr << "qor-render: the question \"" << name << "\" was not asked\n";
    if (const auto error = qor::WritePage(view, QString::fromStdString(options.output), options.hardCopy ? 1 : 0,
                                             options.scale))
        return Fail(error->toStdString());
    WarnOfMissingPictures(pictures);
    // The page written says where the calculation stopped; the run did not come through.
    if (view.Results.Abandoned)
        return Fail("the calculation was abandoned on page " + std::to_string(doc.Stage + 1) + ", which was written");
    const std::vector<qor::RangeLeft> left = qor::RangesOnPage(view.Results.RangesLeft, doc.Stage);
    for (const qor::RangeLeft& range : left)
        std::cerr << "warning: " << qor::ConsoleWarning(range) << '\n';
    for (const qor::InputOutside& input : view.Results.InputsOutside)
        std::cerr << "warning: input outside its field, taken as unknown: " << qor::InputOutsideLine(input) << '\n';
    const std::vector<qor::MethodCheck> disagreeing = qor::DisagreeingOnPage(view.Results.Checks, doc.Stage);
    for (const qor::MethodCheck& check : disagreeing)
        std::cerr << "warning: " << qor::ConsoleCheck(check) << '\n';
    return options.strict && !(left.empty() && disagreeing.empty()) ? qor::kRangeLeftExit : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(HearNothingOfQt);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = qor::ParseRenderOptions(args);
    if (const auto* reason = std::get_if<std::string>(&parsed))
        return WrongCommandLine(*reason);
    const qor::RenderOptions& options = std::get<qor::RenderOptions>(parsed);
    qor::SetProgramIdentity();
    if (options.help) {
        std::cout << qor::RenderHelp();
        return 0;
    }
    if (options.version) {
        std::cout << "qor-render " << QCoreApplication::applicationVersion().toStdString() << '\n';
        return 0;
    }
    if (options.questionsOf)
        return ListQuestions(*options.questionsOf);
    if (options.fieldsOf)
        return qor::ListFields(*options.fieldsOf);
    qor::NamedAnswers answers;
    for (const std::string& answer : options.answers)
        if (const auto reason = answers.Add(answer))
            return WrongCommandLine(*reason);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The libraries are read where the desktop program keeps them, and never written.
    const qor::FilePlaces places = qor::FindFilePlaces(QCoreApplication::applicationDirPath());
    qor::ConsolePrompts prompts(answers);
    // A library that gave way to its built-in list is said once, whichever data asked for it.
    std::set<std::string> told;
    qor::SetBuiltinListNotice([&prompts, &told](const std::string& text) {
        if (told.insert(text).second)
            prompts.Message(qor::MessageIcon::Information, text);
    });
    qor::CQORDoc doc;
    doc.WorkDir = QFile::encodeName(places.filesDir).toStdString();
    if (options.report) {
        const QString grafDir = options.grafDir.empty() ? places.grafDir : QString::fromStdString(options.grafDir);
        return qor::NoteCommand(options, prompts, places.filesDir, grafDir);
    }
    const qor::NoteSource source{options.inputFile, options.exampleCode};
    if (const auto reason = qor::TakeCalculation(source, doc, prompts))
        return Fail(*reason);
    if (const auto reason = UnknownAnswer(answers, doc.PracticeType))
        return WrongCommandLine(*reason);
    if (options.studyRange)
        return qor::StudyCommand(doc, options);
    if (options.Tolerances())
        return qor::ToleranceCommand(doc, options);
    try {
        return RenderPage(options, doc, prompts, places);
    } catch (const qor::AnswerOutsideDialog& outside) {
        return WrongCommandLine(outside.what());
    }
}

// qor-render: draws a calculation file or a practice's example data to PNG, PDF, SVG or a
// text listing of the page, without a display. Dialogs are answered with their defaults.
#include "cli/console_prompts.h"
#include "cli/render_options.h"
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "report/page_render.h"
#include "report/qt_picture_catalogue.h"
#include "report/repaint.h"
#include "report/report_view.h"

#include <QDir>
#include <QGuiApplication>
#include <iostream>

namespace {

int Fail(const std::string& reason)
{
    std::cerr << "qor-render: error: " << reason << '\n';
    return 1;
}

// Puts the calculation into the document; returns the reason when it cannot.
std::optional<std::string> TakeCalculation(const qor::RenderOptions& options, qor::CQORDoc& doc,
                                           qor::Prompts& prompts)
{
    if (options.exampleCode) {
        const qor::PracticeEntry* practice = qor::FindPractice(*options.exampleCode);
        if (!practice)
            return "there is no calculation with the code " + std::to_string(*options.exampleCode);
        if (!practice->loadExample)
            return "the calculation with the code " + std::to_string(*options.exampleCode) +
                   " is not available in this version";
        doc.PracticeType = practice->code;
        practice->loadExample(doc);
        doc.Stage = 0;
        doc.RecomputeNeeded = 1;
        return std::nullopt;
    }
    if (qor::OpenCalculationFile(options.inputFile, doc, prompts) != qor::LoadOutcome::Loaded)
        return "\"" + options.inputFile + "\" was not rendered";
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = qor::ParseRenderOptions(args);
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        std::cerr << "qor-render: " << *reason << '\n' << qor::kRenderUsage;
        return 2;
    }
    const qor::RenderOptions& options = std::get<qor::RenderOptions>(parsed);
    if (options.stage)
        return Fail("this calculation has no stages to show");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    qor::ConsolePrompts prompts;
    qor::CQORDoc doc;
    if (const auto reason = TakeCalculation(options, doc, prompts))
        return Fail(*reason);

    qor::QtPictureCatalogue pictures(QDir::currentPath(), QString::fromStdString(options.grafDir));
    qor::ReportView view(doc, pictures, prompts);
    view.ViewMode = qor::kReportMode;
    view.LineStep = qor::MeasureLineStep();
    qor::RunPendingCompute(view);
    if (const auto error = qor::WritePage(view, QString::fromStdString(options.output), options.hardCopy ? 1 : 0))
        return Fail(error->toStdString());
    return 0;
}

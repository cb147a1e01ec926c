#pragma once
// The program as a test starts it: afresh, with no QOR.ini in the working folder and the
// pictures of the source tree; and a calculation's example put on its page.
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "report/display_options.h"
#include "ui/CQORView.h"

#include <QDir>
#include <QFile>
#include <memory>

namespace qor::test {

inline std::unique_ptr<CQORApp> StartFreshApp(const QString& settingsFile)
{
    QFile::remove(settingsFile);
    QFile::remove("QOR.ini");
    auto app = std::make_unique<CQORApp>(
        AppOptions{QDir::currentPath(), QStringLiteral(QOR_SOURCE_DIR "/resources/Graf"), settingsFile});
    app->Start({});
    return app;
}

// As choosing the calculation in the catalogue with examples loaded leaves it.
inline void ShowExample(CQORApp& app, int code)
{
    ReportView& view = app.View();
    view.ViewMode = kReportMode;
    view.Doc.PracticeType = PracticeCode{code};
    FindPractice(PracticeCode{code})->loadExample(view.Doc);
    view.Doc.RecomputeNeeded = 1;
    app.Frame().Activate();
    app.Frame().UpdateCommands();
    app.Frame().View()->Refresh();
}

// The settings file the program wrote into the working folder, read as its next run reads it.
inline ParsedDisplayOptions WrittenSettings()
{
    return ParseDisplayOptions(ReadFileBytes("QOR.ini").value_or(Bytes{}));
}

} // namespace qor::test

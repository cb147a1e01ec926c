#include "app/CQORApp.h"

#include "app/CMainFrame.h"
#include "ui/CQORView.h"
#include "ui/new_calculation.h"
#include "ui/window_places.h"

#include "materials/material_library.h"
#include "report/display_options.h"

#include <QDir>
#include <QFile>

namespace qor {

namespace {

std::unique_ptr<QSettings> OpenSettings(const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>("QOR", "QOR");
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

CQORApp::CQORApp(const AppOptions& options)
    : settings_(OpenSettings(options.settingsFile)), places_(std::make_unique<WindowPlaces>(*settings_)),
      pictures_(options.startDir.isEmpty() ? QDir::currentPath() : options.startDir, options.grafDir),
      view_(doc_, pictures_), frame_(std::make_unique<CMainFrame>(view_, pictures_, prompts_, *settings_))
{
    // As the view's window is made: the settings file first, then any missing library file.
    // The folder of the libraries may not exist yet on an installed program's first start.
    QDir().mkpath(pictures_.StartDir());
    const std::filesystem::path startDir = QFile::encodeName(pictures_.StartDir()).toStdString();
    doc_.WorkDir = startDir.string();
    view_.Options = ReadDisplayOptions(startDir / "QOR.ini", prompts_);
    view_.SaveSettings = [this, startDir] { WriteDisplayOptions(startDir / "QOR.ini", view_.Options, prompts_); };
    EnsureMaterialLibraries(startDir, prompts_);
}

CQORApp::~CQORApp() = default;

void CQORApp::Start(const QStringList& arguments)
{
    QString file;
    for (const QString& argument : arguments)
        if (!argument.startsWith('-') && file.isEmpty())
            file = argument;
    // The first document shows the start page; a file that cannot be read leaves the empty
    // document rather than ending the program.
    if (file.isEmpty() || !frame_->OpenFile(file))
        NewCalculation(doc_, pictures_, frame_.get());
    frame_->Activate();
    frame_->View()->Refresh();
}

} // namespace qor

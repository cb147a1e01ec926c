#pragma once
// The application: one document, one report view and one main window for the whole run.
#include "document/CQORDoc.h"
#include "report/qt_picture_catalogue.h"
#include "report/report_view.h"
#include "ui/message_box_prompts.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace qor {

class CMainFrame;
class WindowPlaces;

struct AppOptions {
    QString startDir = {};     // libraries and QOR.ini (and Graf, unless grafDir); the working directory when empty
    QString grafDir = {};      // overrides StartDir/Graf
    QString settingsFile = {}; // an INI file instead of the user's settings
};

class CQORApp {
public:
    explicit CQORApp(const AppOptions& options = {});
    ~CQORApp();

    // Opens the file named on the command line, or starts the empty document, and shows the
    // window with its start page.
    void Start(const QStringList& arguments);

    CQORDoc& Doc() { return doc_; }
    ReportView& View() { return view_; }
    Prompts& Asker() { return prompts_; }
    CMainFrame& Frame() { return *frame_; }

private:
    CQORDoc doc_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<WindowPlaces> places_;
    MessageBoxPrompts prompts_;
    QtPictureCatalogue pictures_;
    ReportView view_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace qor

#pragma once
// The main window: the report view, the menu, the toolbar, the status bar and the commands.
// Menu and bars appear when the user leaves the start page.
#include "document/archive.h"

#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>

class QLabel;
class QPrinter;
class QMenu;
class QSettings;
class QToolBar;

namespace qor {

class CQORDoc;
class CQORView;
class HelpWindow;
class MessageBoxPrompts;
class PictureCatalogue;
class QtPictureCatalogue;
class RecentFiles;
class ReportView;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(ReportView& view, const QtPictureCatalogue& pictures, MessageBoxPrompts& prompts, QSettings& settings);
    ~CMainFrame() override;

    // Shows the window; once started, also brings the menu, the toolbar and the status bar.
    void Activate();
    bool Started() const { return started_; }

    QAction* Action(int command) const;
    CQORView* View() const { return view_; }
    // The bars are made when the start page is left: null before.
    QToolBar* Toolbar() const { return toolbar_; }
    QLabel* IdleText() const { return idle_; }
    QLabel* RangesText() const { return ranges_; }
    QLabel* ZoomText() const { return zoom_; }
    HelpWindow* Help() const { return help_; }
    const RecentFiles& Recent() const { return *recent_; }
    const QString& FilePath() const { return filePath_; }
    // The calculation differs from what was last opened or saved.
    bool Modified() const { return modified_; }

    // The commands, also for the command line and a file dropped on the window.
    void NewCalculation();
    void EditInputs();
    bool OpenFile(const QString& path);
    bool SaveFile(const QString& path);
    void Open();
    bool Save();
    bool SaveAs();
    void ContinueCalculation();
    void Study();
    void Tolerance();
    void ExportNote();
    void ShowHelp(int command);
    void About();
    void UpdateCommands();
    void ShowRangesLeft();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddCommand(int command);
    void CreateBars();
    void CreateMenu();
    void CreateToolbar();
    void CreateStatusBar();
    void FillRecentMenu();
    void SetTitle();
    // Takes the document as it is now as the one saved.
    void MarkSaved();
    void CheckModified();
    // Asks about unsaved changes; false when the user stays with them.
    bool MayDropCalculation();
    QString DocumentName() const;
    void RestoreWindow();
    void StoreWindow();
    bool Allowed(int command) const;
    QPrinter& Printer();
    void Print();
    void PrintPreview();
    void PageSetup();
    void Copy();
    void Options();
    void ConnectLibraryEditor(QAction* action, int command);

    ReportView& report_;
    CQORDoc& doc_;
    const PictureCatalogue& pictures_;
    MessageBoxPrompts& prompts_;
    QSettings& settings_;
    std::unique_ptr<RecentFiles> recent_;
    CQORView* view_;
    QToolBar* toolbar_ = nullptr;
    QLabel* idle_ = nullptr;
    QLabel* ranges_ = nullptr;
    QLabel* zoom_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* recentAnchor_ = nullptr;
    HelpWindow* help_ = nullptr;
    std::map<int, QAction*> actions_;
    QString filePath_;
    Bytes saved_;
    bool modified_ = false;
    bool started_ = false;
    QString startDir_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace qor

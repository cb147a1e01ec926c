/*
 * Main window around a ReportView and its document: it makes one QAction per command text and
 * wires each to a slot, while the menu, toolbar and status bar are made only once the start page
 * is left. Whether there are unsaved changes comes from comparing the document's stored form with
 * the snapshot `saved_` taken at the last open, save or new calculation. Opening from every source
 * goes through OpenFile and saving through SaveFile, and both refresh the recent list and the
 * snapshot. Most command slots check Allowed first, because shortcuts reach the window even while
 * a command is disabled. Window geometry and bar layout go to the settings on close.
 */
#include "app/CMainFrame.h"

#include "app/commands.h"
#include "app/toolbar_icons.h"
#include "document/CQORDoc.h"
#include "document/calculation_file.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "materials/library_editor.h"
#include "report/continue_command.h"
#include "report/qt_picture_catalogue.h"
#include "report/repaint.h"
#include "report/start_page.h"
#include "ui/CEditLib.h"
#include "ui/CQORView.h"
#include "ui/about_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/help_window.h"
#include "ui/input_flow.h"
#include "ui/message_box_prompts.h"
#include "ui/new_calculation.h"
#include "ui/note_export_flow.h"
#include "ui/options_sheet.h"
#include "ui/page_output.h"
#include "ui/recent_files.h"
#include "ui/save_question.h"
#include "ui/study_flow.h"
#include "ui/tolerance_flow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace qor {

namespace {

// Filter of the open and save dialogs.
const char* const kFileFilter = "Файлы QOR (*.qor)";
const char* const kUntitled = "Без имени";
const char* const kGeometryKey = "Window/Geometry";
const char* const kBarsKey = "Window/Bars";

// Goes through QFile::encodeName so that the std::filesystem path names the same file Qt would
// open for this QString.
std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

// Order matters here: every action must exist before MarkSaved and UpdateCommands, which walk
// `actions_`, and RestoreWindow comes after resize so that a stored geometry wins over the default
// size.
CMainFrame::CMainFrame(ReportView& view, const QtPictureCatalogue& pictures, MessageBoxPrompts& prompts,
                       QSettings& settings)
    : report_(view), doc_(view.Doc), pictures_(pictures), prompts_(prompts),
      settings_(settings), recent_(std::make_unique<RecentFiles>(settings)), view_(new CQORView(view, prompts, this)),
      startDir_(pictures.StartDir())
{
    prompts_.SetParent(this);
    setCentralWidget(view_);
    // The start page whole, with the desk around it.
    resize(800 + 2 * kDeskMargin, kStartPageHeight + 2 * kDeskMargin);
    setAcceptDrops(true);
    // The recent entries are not commands of their own; FillRecentMenu makes them.
    for (const CommandText& text : CommandTexts())
        if (text.id != kFileRecent)
            AddCommand(text.id);
    // Leaving the start page is what builds and shows the bars; see Activate.
    connect(view_, &CQORView::StartPageLeft, this, [this] {
        Activate();
        UpdateCommands();
    });
    // The document as it stands becomes the saved snapshot, so the window starts unmodified.
    MarkSaved();
    UpdateCommands();
    RestoreWindow();
    view_->setFocus();
}

CMainFrame::~CMainFrame() = default;

// Makes the action for one command, registers it under its number in `actions_` and connects it.
// Commands that match no case fall through to ConnectLibraryEditor, which connects only the
// material library editors; any other such command gets an action without a slot.
QAction* CMainFrame::AddCommand(int command)
{
    const CommandText& text = FindCommandText(command);
    // Keeps the menu text before the first tab, e.g. "Open\tCtrl+O" gives "Open".
    auto* action = new QAction(QString::fromUtf8(text.menuText).section('\t', 0, 0), this);
    action->setObjectName(QString::number(command));
    action->setStatusTip(QString::fromUtf8(text.prompt));
    action->setToolTip(QString::fromUtf8(text.tooltip));
    // An empty key string means the command has no shortcut.
    if (*text.key)
        action->setShortcut(QKeySequence(QString::fromUtf8(text.key)));
    action->setIconVisibleInMenu(false);
    // Keys work also while the menu is hidden, as long as the command is enabled.
    addAction(action);
    actions_[command] = action;

    switch (command) {
    case kFileNew: connect(action, &QAction::triggered, this, &CMainFrame::NewCalculation); break;
    case kFileOpen: connect(action, &QAction::triggered, this, &CMainFrame::Open); break;
    case kFileSave: connect(action, &QAction::triggered, this, &CMainFrame::Save); break;
    case kFileSaveAs: connect(action, &QAction::triggered, this, &CMainFrame::SaveAs); break;
    case kAppExit: connect(action, &QAction::triggered, this, &QWidget::close); break;
    case kContinueCalculation: connect(action, &QAction::triggered, this, &CMainFrame::ContinueCalculation); break;
    case kEditInputs: connect(action, &QAction::triggered, this, &CMainFrame::EditInputs); break;
    case kStudy: connect(action, &QAction::triggered, this, &CMainFrame::Study); break;
    case kTolerance: connect(action, &QAction::triggered, this, &CMainFrame::Tolerance); break;
    case kExportNote: connect(action, &QAction::triggered, this, &CMainFrame::ExportNote); break;
    case kAppAbout: connect(action, &QAction::triggered, this, &CMainFrame::About); break;
    case kHelpContents:
    case kHelpContext: connect(action, &QAction::triggered, this, [this, command] { ShowHelp(command); }); break;
    case kViewToolbar:
    // Their toggling is connected in CreateToolbar and CreateStatusBar, once the bars exist.
    case kViewStatusBar: action->setCheckable(true); break;
    case kFilePrint: connect(action, &QAction::triggered, this, &CMainFrame::Print); break;
    case kFilePrintPreview: connect(action, &QAction::triggered, this, &CMainFrame::PrintPreview); break;
    case kFilePageSetup: connect(action, &QAction::triggered, this, &CMainFrame::PageSetup); break;
    case kEditCopy: connect(action, &QAction::triggered, this, &CMainFrame::Copy); break;
    case kOptions: connect(action, &QAction::triggered, this, &CMainFrame::Options); break;
    default: ConnectLibraryEditor(action, command); break;
    }
    return action;
}

// Gives nullptr for a command that has no action, kFileRecent among them.
QAction* CMainFrame::Action(int command) const
{
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

// The recent entries are placed in the file menu just before the separator kept in
// `recentAnchor_`, above Exit. Every menu, submenus included, refreshes which commands are enabled
// each time it opens.
void CMainFrame::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName("128");
    QMenu* file = bar->addMenu("Файл");
    file->addActions({Action(kFileNew), Action(kFileOpen), Action(kFileSave), Action(kFileSaveAs)});
    file->addSeparator();
    file->addActions({Action(kFilePrint), Action(kFilePrintPreview), Action(kFilePageSetup), Action(kExportNote)});
    file->addSeparator();
    recentMenu_ = file;
    file->setToolTipsVisible(true);
    recentAnchor_ = file->addSeparator();
    file->addAction(Action(kAppExit));
    FillRecentMenu();

    bar->addMenu("Правка")->addAction(Action(kEditCopy));
    QMenu* viewMenu = bar->addMenu("Вид");
    viewMenu->addActions({Action(kViewToolbar), Action(kViewStatusBar)});
    viewMenu->addSeparator();
    viewMenu->addActions(view_->ZoomActions());

    bar->addMenu("Расчет")->addActions({Action(kEditInputs), Action(kStudy), Action(kTolerance)});
    QMenu* service = bar->addMenu("Сервис");
    service->addAction(Action(kOptions));
    QMenu* editors = service->addMenu("Редактор материалов");
    editors->addActions({Action(kEditEmissivity), Action(kEditConductivity), Action(kEditInsulatorConductivity),
                         Action(kEditSpecificHeat)});
    service->addAction(Action(kContinueCalculation));

    QMenu* help = bar->addMenu("Помощь");
    help->addActions({Action(kHelpContents), Action(kAppAbout)});

    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
}

// Drops the old recent entries, marked by their "recent" property, and inserts the current list
// before the anchor. Entries are freed with deleteLater because this runs from OpenFile, which one
// of those entries may have triggered.
void CMainFrame::FillRecentMenu()
{
    // Before the menu exists there is nothing to refill; CreateMenu fills it.
    if (!recentMenu_) // the menu is filled when it is made
        return;
    for (QAction* old : recentMenu_->actions())
        if (old->property("recent").isValid()) {
            recentMenu_->removeAction(old);
            old->deleteLater();
        }
    const QStringList& files = recent_->Files();
    if (files.isEmpty()) {
        // An empty list shows a single disabled entry with the recent command's own menu text.
        auto* none = new QAction(QString::fromUtf8(FindCommandText(kFileRecent).menuText), recentMenu_);
        none->setProperty("recent", true);
        none->setEnabled(false);
        recentMenu_->insertAction(recentAnchor_, none);
        return;
    }
    const QStringList names = RecentEntryNames(files);
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // The number gives each entry its accelerator, e.g. the third file reads "&3 name"; the
        // full path goes in its tips.
        auto* entry = new QAction(QString("&%1 %2").arg(i + 1).arg(names[i]), recentMenu_);
        entry->setProperty("recent", true);
        entry->setStatusTip(path);
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { OpenFile(path); });
        recentMenu_->insertAction(recentAnchor_, entry);
    }
}

void CMainFrame::CreateToolbar()
{
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("128");
    toolbar_->setWindowTitle("Стандартная");
    toolbar_->setIconSize(QSize(16, 15));
    toolbar_->setMovable(true);
    toolbar_->setFloatable(true);
    toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
    // A 0 in the layout stands for a separator.
    for (int command : ToolbarLayout()) {
        if (command == 0) {
            toolbar_->addSeparator();
            continue;
        }
        Action(command)->setIcon(ToolbarIcon(command));
        toolbar_->addAction(Action(command));
    }
    addToolBar(Qt::TopToolBarArea, toolbar_);
    QAction* shown = Action(kViewToolbar);
    // The check mark and the toolbar follow each other both ways, so hiding the bar by its own
    // menu also clears the check.
    connect(shown, &QAction::toggled, toolbar_, &QWidget::setVisible);
    connect(toolbar_, &QToolBar::visibilityChanged, shown, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    idle_ = new QLabel("Нажмите F1 для получения помощи", this);
    statusBar()->addWidget(idle_, 1);
    ranges_ = new QLabel(this);
    ranges_->setObjectName("ranges");
    statusBar()->addPermanentWidget(ranges_);
    zoom_ = new QLabel(this);
    zoom_->setObjectName("zoom");
    statusBar()->addPermanentWidget(zoom_);
    // The zoom as a whole percentage, e.g. 1.25 shows "Масштаб: 125 %".
    const auto showZoom = [this](double zoom) { zoom_->setText(QString("Масштаб: %1 %").arg(qRound(zoom * 100))); };
    showZoom(view_->Zoom());
    connect(view_, &CQORView::ZoomChanged, zoom_, showZoom);
    QAction* shown = Action(kViewStatusBar);
    connect(shown, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

// The start page has no menu and no bars: they are made when it is left, which keeps them out
// of the program's start-up. The commands' keys work from the start.
void CMainFrame::CreateBars()
{
    // `toolbar_` marks that the bars were made; they are made at most once.
    if (toolbar_)
        return;
    CreateMenu();
    CreateToolbar();
    CreateStatusBar();
}

// The first call only shows the window with its start page, with no bars. Each later call, from
// StartPageLeft, makes the bars if needed, shows them and then restores the layout the user left.
// The status bar is always shown again at this point, and the toolbar's check mark follows the
// restored state.
void CMainFrame::Activate()
{
    if (started_) {
        CreateBars();
        menuBar()->show();
        toolbar_->show();
        // Where the user left the toolbar, and whether they hid it.
        restoreState(settings_.value(kBarsKey).toByteArray());
        statusBar()->show();
        Action(kViewStatusBar)->setChecked(true);
        Action(kViewToolbar)->setChecked(toolbar_->isVisibleTo(this));
    }
    started_ = true;
    show();
    activateWindow();
}

void CMainFrame::UpdateCommands()
{
    // Enabled states depend on the view mode, on whether the calculation can be continued and on
    // whether the document holds a known calculation.
    const bool canContinue = CanContinue(report_);
    const bool calculation = FindPractice(doc_.PracticeType) != nullptr;
    for (const auto& [command, action] : actions_)
        action->setEnabled(IsCommandEnabled(command, report_.ViewMode, canContinue, calculation));
    ShowRangesLeft();
}

// How many steps of the page shown used a formula outside its range.
void CMainFrame::ShowRangesLeft()
{
    // `ranges_` exists only once the bars were made.
    if (!ranges_)
        return;
    // Counted only in report mode; at zero the label is emptied.
    const std::size_t steps =
        report_.ViewMode == kReportMode ? StepsMarked(report_.Results.RangesLeft, report_.Results.Checks, doc_.Stage) : 0;
    ranges_->setText(steps == 0 ? QString() : QString("Шагов вне области применимости формул: %1").arg(steps));
}

QString CMainFrame::DocumentName() const
{
    return filePath_.isEmpty() ? QString(kUntitled) : QFileInfo(filePath_).fileName();
}

void CMainFrame::SetTitle()
{
    // E.g. "calc.qor* - QOR" while changes are unsaved.
    setWindowTitle(DocumentName() + (modified_ ? "*" : "") + " - QOR");
}

void CMainFrame::MarkSaved()
{
    saved_ = StoreCalculation(doc_);
    CheckModified();
}

void CMainFrame::CheckModified()
{
    // Without a calculation there is nothing to save.
    modified_ = FindPractice(doc_.PracticeType) && StoreCalculation(doc_) != saved_;
    SetTitle();
}

bool CMainFrame::MayDropCalculation()
{
    if (!modified_)
        return true;
    switch (AskToSaveChanges(DocumentName(), this)) {
    // A save that fails or whose dialog is cancelled keeps the calculation as well.
    case SaveAnswer::Save: return Save();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

void CMainFrame::NewCalculation()
{
    // A new calculation that the user backs out of changes nothing.
    if (!MayDropCalculation() || !qor::NewCalculation(doc_, pictures_, this))
        return;
    filePath_.clear();
    // A new calculation is not saved anywhere yet: whatever the user enters is a change.
    saved_.clear();
    CheckModified();
    view_->Refresh();
    UpdateCommands();
}

bool CMainFrame::OpenFile(const QString& path)
{
    // The one way in for the open command, the recent list, the command line and a drop.
    if (!MayDropCalculation())
        return false;
    // Only a damaged file stops the opening; any other outcome goes on to take the path over.
    if (OpenCalculationFile(ToPath(path), doc_, prompts_) == LoadOutcome::Damaged) {
        // A list entry that cannot be read any more leaves the list.
        if (recent_->Files().contains(path)) {
            recent_->Remove(path);
            FillRecentMenu();
        }
        return false;
    }
    // A refused version still counts as opened, as the title shows.
    filePath_ = QFileInfo(path).absoluteFilePath();
    SessionFileDialogFolders().Remember(filePath_);
    // What killed saves left beside it goes now rather than at the next save there.
    RemoveLeftTemporaries(ToPath(QFileInfo(filePath_).path()));
    recent_->Add(filePath_);
    FillRecentMenu();
    MarkSaved();
    view_->Refresh();
    UpdateCommands();
    return true;
}

// When the save fails, the path, the recent list and the snapshot all stay as they were.
bool CMainFrame::SaveFile(const QString& path)
{
    if (!SaveCalculationFile(ToPath(path), doc_, prompts_))
        return false;
    filePath_ = QFileInfo(path).absoluteFilePath();
    recent_->Add(filePath_);
    FillRecentMenu();
    MarkSaved();
    return true;
}

void CMainFrame::Open()
{
    const QString path = AskOpenFileName(this, "Открыть", kFileFilter);
    if (!path.isEmpty())
        OpenFile(path);
}

bool CMainFrame::Save()
{
    // A calculation without a file asks for one.
    return filePath_.isEmpty() ? SaveAs() : SaveFile(filePath_);
}

bool CMainFrame::SaveAs()
{
    // An untitled calculation proposes "Без имени.qor".
    const QString proposed = filePath_.isEmpty() ? QString(kUntitled) + ".qor" : filePath_;
    QString path = AskSaveFileName(this, "Сохранить как", proposed, kFileFilter);
    if (path.isEmpty())
        return false;
    // A name without a suffix gets ".qor", e.g. "calc" becomes "calc.qor"; "calc.txt" is kept as
    // it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".qor";
    return SaveFile(path);
}

void CMainFrame::ContinueCalculation()
{
    // Same guard as Allowed: a key may arrive while the command is disabled.
    if (!Action(kContinueCalculation)->isEnabled())
        return;
    qor::ContinueCalculation(report_, prompts_);
    CheckModified();
    UpdateCommands(); // a check may have abandoned the calculation
    view_->viewport()->update();
}

void CMainFrame::EditInputs()
{
    InputContext context{doc_, pictures_, this};
    if (!Allowed(kEditInputs) || !qor::EditInputs(context))
        return;
    CheckModified();
    view_->Refresh();
    UpdateCommands();
}

void CMainFrame::Study()
{
    if (Allowed(kStudy))
        OpenStudy(report_, this);
}

void CMainFrame::Tolerance()
{
    if (Allowed(kTolerance))
        OpenTolerance(report_, this);
}

void CMainFrame::ExportNote()
{
    if (!Allowed(kExportNote))
        return;
    // Beside the calculation's file and named after it, when it has one; else where file dialogs start.
    const QFileInfo file(filePath_);
    // E.g. for "/a/b/calc.qor" the note is proposed in "/a/b" under the name "calc".
    OpenNoteExport(report_, filePath_.isEmpty() ? SessionFileDialogFolders().Start() : file.path(),
                   filePath_.isEmpty() ? QString("Отчет") : file.completeBaseName(), this);
}

void CMainFrame::ShowHelp(int command)
{
    // Made on first use and kept as a child of the window, so later help opens in the same window.
    if (!help_)
        help_ = new HelpWindow(this);
    // Context help opens the calculation's own page only while the view mode is not 0; otherwise
    // the contents page opens.
    const bool onCalculation = command == kHelpContext && report_.ViewMode != 0;
    help_->ShowPage(onCalculation ? HelpPageFor(CodeNumber(doc_.PracticeType)) : HelpContentsPage());
}

void CMainFrame::About()
{
    AboutDialog(pictures_, startDir_, this).exec();
}

bool CMainFrame::Allowed(int command) const
{
    // Keys reach the window also while a command is disabled; it then does nothing.
    const QAction* action = Action(command);
    // A command without an action counts as not allowed.
    return action && action->isEnabled();
}

QPrinter& CMainFrame::Printer()
{
    // One printer shared by print, preview and page setup, so that the choices made in one carry
    // over to the others.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void CMainFrame::Print()
{
    if (!Allowed(kFilePrint))
        return;
    QPrintDialog dialog(&Printer(), this);
    // The report is printed as a single page.
    dialog.setMinMax(1, 1);
    // The printer is offered the document's name without its suffix.
    if (ExecPrintDialog(dialog, QFileInfo(DocumentName()).completeBaseName()) == QDialog::Accepted)
        PrintReportPage(report_, Printer());
}

void CMainFrame::PrintPreview()
{
    if (!Allowed(kFilePrintPreview))
        return;
    QPrintPreviewDialog preview(&Printer(), this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintReportPage(report_, *printer); });
    preview.exec();
}

void CMainFrame::PageSetup()
{
    if (Allowed(kFilePageSetup))
        QPageSetupDialog(&Printer(), this).exec();
}

void CMainFrame::Copy()
{
    if (Allowed(kEditCopy))
        CopyReportPage(report_);
}

void CMainFrame::Options()
{
    if (!Allowed(kOptions))
        return;
    OptionsSheet sheet(report_.Options, this);
    // A cancelled sheet leaves the options as they were.
    if (sheet.exec() != QDialog::Accepted)
        return;
    report_.Options = sheet.Options();
    // Storing the options is left to `report_.SaveSettings`, when it is set.
    if (report_.SaveSettings)
        report_.SaveSettings();
    view_->viewport()->update();
}

void CMainFrame::ConnectLibraryEditor(QAction* action, int command)
{
    for (const LibraryEditorCommand& editor : LibraryEditorCommands()) {
        if (editor.id != command)
            continue;
        const MaterialLibraryKind kind = editor.kind;
        // Allowed is checked when the command fires, not when the action is connected.
        connect(action, &QAction::triggered, this, [this, command, kind] {
            if (Allowed(command))
                RunLibraryEditor(kind, startDir_, this);
        });
    }
}

void CMainFrame::RestoreWindow()
{
    // Size and place of the last run; the bars follow when the start page is left.
    restoreGeometry(settings_.value(kGeometryKey).toByteArray());
}

void CMainFrame::StoreWindow()
{
    settings_.setValue(kGeometryKey, saveGeometry());
    // On the start page the bars are hidden for the page's sake, not by the user.
    if (toolbar_ && menuBar()->isVisibleTo(this))
        settings_.setValue(kBarsKey, saveState());
    settings_.sync();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // When the user cancels, the window stays open and nothing is stored.
    if (!MayDropCalculation()) {
        event->ignore();
        return;
    }
    StoreWindow();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here; dropEvent then keeps only local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Like "Открыть": one calculation at a time, the first file dropped.
    for (const QUrl& url : event->mimeData()->urls()) {
        // URLs that are not local files are passed over; when none is local, the drop is not
        // accepted.
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            activateWindow();
            OpenFile(url.toLocalFile());
            return;
        }
    }
}

} // namespace qor

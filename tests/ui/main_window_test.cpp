// The main window driven as a user would: start page, commands, catalogue, report, scrolling.
#include "main_window_test.h"

#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/commands.h"
#include "document/calculation_file.h"
#include "practices/radiator/radiator.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/recording_surface.h"
#include "report/repaint.h"
#include "support/fake_pictures.h"
#include "support/scripted_prompts.h"
#include "ui/CQORView.h"
#include "ui/catalogue_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/help_window.h"
#include "ui/input_sheet.h"
#include "ui/new_calculation.h"
#include "ui/recent_files.h"

#include <QDir>
#include <QFile>
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QToolBar>
#include <algorithm>

namespace qor::test {

namespace {

// A page point in the middle of the start button. The data rows below press at (731,531) and
// release at (753,553) inside it, while x 730, x 754 and y 530 are edges that do not count.
const QPoint kOnStartButton(740, 540);

// Draws the view's page once into a RecordingSurface and keeps the strings of its "text" items in
// drawing order; every other item kind is dropped, so tests check what the report says without
// reading pixels.
std::vector<std::string> DrawnTexts(ReportView& view)
{
    RecordingSurface surface(16);
    view.DrawPage(surface, 16, 0);
    std::vector<std::string> texts;
    for (const DrawnItem& item : surface.Items())
        if (item.kind == "text")
            texts.push_back(item.text);
    return texts;
}

// True only when the text is one whole drawn string; a substring of a longer drawn string does not
// match.
bool Drawn(ReportView& view, const std::string& text)
{
    const auto texts = DrawnTexts(view);
    return std::ranges::find(texts, text) != texts.end();
}

// Sends a synthetic wheel event to the viewport at (100,100) with a vertical angle delta only and
// no modifiers, so the view scrolls rather than zooms. In the tests an event of -480 moves the
// page down by one step and one of +120 moves it back up by one.
void Wheel(CQORView* view, int delta)
{
    const QPointF at(100, 100);
    QWheelEvent turn(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &turn);
}

// The commands the view mode decides: every one is disabled on the start page, and once it is left
// all but continue, study, tolerance and note export are enabled until a calculation is chosen.
constexpr int kRuledByViewMode[] = {kFileNew,       kFileOpen,       kFileSave,     kFileSaveAs,
                                    kFilePageSetup, kFilePrint,      kFilePrintPreview, kEditCopy,
                                    kOptions,       kEditEmissivity, kEditConductivity, kEditInsulatorConductivity,
                                    kAppAbout,      kHelpContents,   kContinueCalculation, kStudy, kTolerance, kExportNote};

} // namespace

MainWindowTests::MainWindowTests() = default;
MainWindowTests::~MainWindowTests() = default;

void MainWindowTests::initTestCase()
{
    SetUpCase();
}

void MainWindowTests::cleanupTestCase()
{
    TearDownCase();
}

// Each test starts with no settings file, so the window geometry, recent files and bar layout of
// an earlier test cannot carry over into the freshly built application.
void MainWindowTests::init()
{
    QFile::remove(SettingsFile());
    MakeApp();
}

// The old application is destroyed before the new one is built, so two never exist at once. The
// new one reads the same settings file, which is how theWindowComesBackAsItWasLeft plays a second
// run; the working folder passed first is the one the about box reports for the libraries.
void MainWindowTests::MakeApp()
{
    app_.reset();
    app_ = std::make_unique<CQORApp>(
        AppOptions{QDir::currentPath(), QStringLiteral(QOR_SOURCE_DIR "/resources/Graf"), SettingsFile()});
}

void MainWindowTests::cleanup()
{
    app_.reset();
    CheckModalsAfterTest();
}

// Waits until the frame is exposed and then active, so key sequences sent afterwards reach a
// focused window. A failing QVERIFY here marks the test failed but returns only from this helper,
// so the caller carries on.
void MainWindowTests::StartApp(const QStringList& arguments)
{
    app_->Start(arguments);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Frame()));
    app_->Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app_->Frame()));
}

void MainWindowTests::Activate()
{
    // Closing a dialog does not hand the activation back on every platform.
    app_->Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app_->Frame()));
}

// Converts a point in page coordinates to viewport coordinates. WindowPoint uses the placement
// stored by the last paint, so without the repaint a resize or scroll since then would give wrong
// coordinates.
QPoint MainWindowTests::OnWindow(QPoint pagePoint)
{
    CQORView* view = app_->Frame().View();
    view->repaint(); // places the page on this window
    return view->WindowPoint(pagePoint);
}

// Moves off the button first and then onto it, so the view sees the pointer enter the button
// (StartButtonState goes from 1 to 3) before the press and release at the same spot. That click is
// what leaves the start page.
void MainWindowTests::PressStartButton()
{
    QWidget* page = app_->Frame().View()->viewport();
    const QPoint onButton = OnWindow(kOnStartButton);
    QTest::mouseMove(page, OnWindow(QPoint(10, 10)));
    QTest::mouseMove(page, onButton);
    QTest::mousePress(page, Qt::LeftButton, {}, onButton);
    QTest::mouseRelease(page, Qt::LeftButton, {}, onButton);
}

// Queues both modal handlers before triggering New, because the catalogue and input dialogs run
// modally and only a queued handler can press their buttons. Row 10 plus one Down key selects row
// 11, practice 12. With the box named "1076" checked, the input dialog shows 100 and 200 in its
// fields, which the handler checks before accepting.
void MainWindowTests::ChoosePractice12WithExamples()
{
    Watchdog().Expect([](QWidget* modal) {
        auto* catalogue = qobject_cast<CatalogueDialog*>(modal);
        QVERIFY(catalogue);
        // The list has the keys, so the arrows move through it as the hint says.
        QListWidget* list = catalogue->General()->List();
        QCOMPARE(catalogue->focusWidget(), static_cast<QWidget*>(list));
        list->setCurrentRow(10);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 11);
        catalogue->General()->findChild<QCheckBox*>("1076")->setChecked(true);
        SaveScreenshot(*catalogue, "catalogue.png");
        Press(catalogue, QDialogButtonBox::Ok);
    });
    Watchdog().Expect([](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QString("Практика 12. Ввод исходных данных"));
        QCOMPARE(modal->findChild<QLineEdit*>("1175")->text(), QString("100"));
        QCOMPARE(modal->findChild<QLineEdit*>("1228")->text(), QString("200"));
        SaveScreenshot(*modal, "practice12_input.png");
        Press(modal, QDialogButtonBox::Ok);
    });
    app_->Frame().Action(kFileNew)->trigger();
    VerifyModals();
}

// Queues a handler for the save prompt. It checks that the message names the file and that the
// buttons are exactly the three expected ones, compared after sorting because QMessageBox orders
// buttons by platform, then clicks the given answer. Name and answer are captured by value because
// the handler runs after this function has returned.
void MainWindowTests::ExpectSaveQuestion(const QString& name, QMessageBox::StandardButton answer)
{
    Watchdog().Expect([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), "Сохранить изменения в файле «" + name + "»?");
        QStringList buttons;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Да", "Нет", "Отмена"}));
        box->button(answer)->click();
    });
}

// Writes a resistance-conversion calculation to a temp file, creating any subfolders in the name,
// such as "one/triangle.qor". QVERIFY sits in a lambda because it returns void on failure, which a
// function returning QString cannot do; a failed save still returns the path.
QString MainWindowTests::WriteTriangleFile(const QString& name)
{
    CQORDoc saved;
    saved.PracticeType = kResistanceConversionCode;
    saved.In<ResistanceConversionInput>() = {175, 350, 700, 0, 0, 0, 1};
    ScriptedPrompts prompts;
    const QString path = TempPath(name);
    QDir().mkpath(QFileInfo(path).path());
    [&] { QVERIFY(SaveCalculationFile(path.toStdString(), saved, prompts)); }();
    return path;
}

void MainWindowTests::theStartPageHasNoMenuNorBarsAndItsCommandsDoNothing()
{
    StartApp();
    CMainFrame& frame = app_->Frame();
    QCOMPARE(frame.size(), QSize(832, 632)); // the start page whole, with the desk around it
    QCOMPARE(frame.windowTitle(), QString("Без имени - QOR"));
    QVERIFY(!frame.menuWidget() || !frame.menuWidget()->isVisible());
    QVERIFY(!frame.Toolbar() || !frame.Toolbar()->isVisible());
    QVERIFY(!frame.findChild<QStatusBar*>() || !frame.findChild<QStatusBar*>()->isVisible());
    // QVERIFY2 prints the command id, so a failure names the command that is wrongly enabled.
    for (int command : kRuledByViewMode)
        QVERIFY2(!frame.Action(command)->isEnabled(), qPrintable(QString::number(command)));
    // The specific-heat library is not among the commands the start page rules.
    QVERIFY(frame.Action(kEditSpecificHeat)->isEnabled());
    QCOMPARE(frame.Action(kEditSpecificHeat)->statusTip(),
             QString("Редактировать библиотеку - Удельная теплоемкость в кал/г град"));
    QCOMPARE(QApplication::activeWindow(), &frame);
    // The keys reach the window but start nothing: the watchdog fails on any dialog.
    for (const QKeySequence& key : {QKeySequence("Ctrl+N"), QKeySequence("Ctrl+O"), QKeySequence("Ctrl+S"),
                                    QKeySequence("O"), QKeySequence("N"), QKeySequence("Ctrl+C"), QKeySequence("F9")})
        QTest::keySequence(&frame, key);
    // Gives any dialog the keys might open time to appear before the modal check.
    QTest::qWait(30);
    VerifyModals();
    QCOMPARE(app_->View().ViewMode, int(kStartPageMode));
    // A code number of -1 means no practice is chosen; the enabling rule in
    // continueIsEnabledForStagedCalculationsOnly keys on it too.
    QCOMPARE(CodeNumber(app_->Doc().PracticeType), -1);
    SaveScreenshot(frame, "start_page.png");
}

void MainWindowTests::theStartPageFitsTheWindowAndScrollsInASmallerOne()
{
    StartApp();
    CMainFrame& frame = app_->Frame();
    CQORView* view = frame.View();
    // The lambda repaints first because the bars are set as the page is placed; QTRY_COMPARE then
    // retries while the resize is processed.
    const auto bars = [view] {
        view->repaint(); // places the page on the window
        return std::pair(view->horizontalScrollBar()->isVisible(), view->verticalScrollBar()->isVisible());
    };
    QCOMPARE(bars(), std::pair(false, false));
    frame.resize(640, 480);
    QTRY_COMPARE(bars(), std::pair(true, true));
}

// Press and release are page points. Only a press and a release both strictly inside the edges x
// 730, x 754 and y 530 reach report mode; a press on the button released at x 700 does not.
void MainWindowTests::theStartButtonCountsOnlyStrictlyInside_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("viewMode");
    QTest::newRow("inside") << QPoint(731, 531) << QPoint(753, 553) << int(kReportMode);
    QTest::newRow("left edge") << QPoint(730, 540) << QPoint(730, 540) << int(kStartPageMode);
    QTest::newRow("top edge") << QPoint(740, 530) << QPoint(740, 530) << int(kStartPageMode);
    QTest::newRow("right edge") << QPoint(754, 540) << QPoint(754, 540) << int(kStartPageMode);
    QTest::newRow("released outside") << kOnStartButton << QPoint(700, 540) << int(kStartPageMode);
}

void MainWindowTests::theStartButtonCountsOnlyStrictlyInside()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    StartApp();
    ReportView& view = app_->View();
    QWidget* page = app_->Frame().View()->viewport();
    QTest::mouseMove(page, OnWindow(QPoint(10, 10)));
    // Off the button the state is 1 and hovering it is 3; after every row's click, whatever its
    // outcome, the state is back to 1.
    QCOMPARE(view.StartButtonState, 1);
    QTest::mouseMove(page, OnWindow(kOnStartButton));
    QCOMPARE(view.StartButtonState, 3);
    QTest::mousePress(page, Qt::LeftButton, {}, OnWindow(press));
    // The move to the release point comes before the release, so the view sees the pointer leave
    // the button while it is held.
    QTest::mouseMove(page, OnWindow(release));
    QTest::mouseRelease(page, Qt::LeftButton, {}, OnWindow(release));
    QTEST(view.ViewMode, "viewMode");
    QCOMPARE(view.StartButtonState, 1);
}

void MainWindowTests::theKeysOfAButtonLeaveTheStartPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("viewMode");
    // Return, Enter and Space act as a click on the focused button; Escape and other keys leave
    // the start page as it is.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(kReportMode);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(kReportMode);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(kReportMode);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(kStartPageMode);
    QTest::newRow("A") << int(Qt::Key_A) << int(kStartPageMode);
}

void MainWindowTests::theKeysOfAButtonLeaveTheStartPage()
{
    QFETCH(int, key);
    StartApp();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key(key));
    QTEST(app_->View().ViewMode, "viewMode");
    const bool left = app_->View().ViewMode == kReportMode;
    // The menu bar and the Open command appear only once report mode is reached.
    QCOMPARE(app_->Frame().menuBar()->isVisible(), left);
    QCOMPARE(app_->Frame().Action(kFileOpen)->isEnabled(), left);
}

void MainWindowTests::leavingTheStartPageBringsMenuBarsAndCommands()
{
    StartApp();
    PressStartButton();
    CMainFrame& frame = app_->Frame();
    QCOMPARE(app_->View().ViewMode, int(kReportMode));
    QVERIFY(frame.menuBar()->isVisible());
    QVERIFY(frame.Toolbar()->isVisible());
    QVERIFY(frame.statusBar()->isVisible());
    QCOMPARE(frame.IdleText()->text(), QString("Нажмите F1 для получения помощи"));
    // No calculation is chosen yet: nothing to continue, study, analyse for tolerances or export.
    for (int command : kRuledByViewMode)
        QCOMPARE(frame.Action(command)->isEnabled(), command != kContinueCalculation && command != kStudy &&
                                                         command != kTolerance && command != kExportNote);

    QStringList buttons;
    for (QAction* action : frame.Toolbar()->actions())
        buttons << (action->isSeparator() ? "|" : action->objectName());
    // The bar's layout written as action object names, with "|" for each separator; reordering or
    // adding a button changes this string.
    QCOMPARE(buttons.join(' '), QString("57600 | 57601 57603 | 132 | 133 | 139 140 141 | 57607 57609 | 57664"));
    // Only commands with a tooltip text that the frame has an action for are checked, and their
    // status tip must equal the prompt text.
    for (const CommandText& text : CommandTexts()) {
        if (QAction* action = frame.Action(text.id); action && *text.tooltip) {
            QCOMPARE(action->toolTip(), QString::fromUtf8(text.tooltip));
            QCOMPARE(action->statusTip(), QString::fromUtf8(text.prompt));
        }
    }
    QStringList menus;
    for (QAction* menu : frame.menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus.join(','), QString("Файл,Правка,Вид,Расчет,Сервис,Помощь"));
    // The bars match the part of the page shown from the start.
    CheckBarsMatchThePage();
    SaveScreenshot(frame, "report_desk.png");
    QVERIFY(Drawn(app_->View(), "Страница: 1"));
}

void MainWindowTests::practice12WithExamplesIsReported()
{
    StartApp();
    PressStartButton();
    ChoosePractice12WithExamples();
    CQORDoc& doc = app_->Doc();
    // Practice 12 has code number 11, the same as its catalogue row, and starts at stage 0.
    QCOMPARE(CodeNumber(doc.PracticeType), 11);
    QCOMPARE(doc.In<ResistanceConversionInput>().ConversionKind, 0);
    QCOMPARE(doc.Stage, 0);
    const ResistanceConversionResults& results = app_->View().Results.Of<ResistanceConversionResults>();
    // The example star is R1 = 100, R2 = 50, R3 = 200 (fields "1175", "1227", "1228"). 100·50 +
    // 50·200 + 200·100 = 35000, and each triangle resistance is that sum over the opposite star
    // one: 35000/200 = 175, 35000/100 = 350, 35000/50 = 700.
    QCOMPARE(results.ProductSum, 35000.0);
    QCOMPARE(results.EqR12, 175.0);
    QCOMPARE(results.EqR23, 350.0);
    QCOMPARE(results.EqR31, 700.0);
    for (const char* text : {"ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ", "ЗВЕЗДА → ТРЕУГОЛЬНИК", "35000.000000",
                             "175.000000", "350.000000", "700.000000", "Страница: 1"})
        QVERIFY2(Drawn(app_->View(), text), text);
    // Practice 12 is not a staged calculation, so there is nothing to continue.
    QVERIFY(!app_->Frame().Action(kContinueCalculation)->isEnabled());
    SaveScreenshot(app_->Frame(), "practice12_report.png");

    // A new calculation of practice 12 without examples shows the previous inputs; cancelled,
    // it keeps the calculation on the page.
    ExpectSaveQuestion("Без имени", QMessageBox::No);
    Watchdog().Expect([](QWidget* modal) {
        auto* catalogue = qobject_cast<CatalogueDialog*>(modal);
        QVERIFY(catalogue);
        QVERIFY(!catalogue->General()->LoadExamples());
        catalogue->General()->List()->setCurrentRow(11);
        Press(catalogue, QDialogButtonBox::Ok);
    });
    Watchdog().Expect([](QWidget* modal) {
        QCOMPARE(modal->findChild<QLineEdit*>("1227")->text(), QString("50"));
        Press(modal, QDialogButtonBox::Cancel);
    });
    // Ctrl+N is sent as a key sequence, so the frame must be active again for the shortcut to
    // fire.
    Activate();
    QTest::keySequence(&app_->Frame(), QKeySequence("Ctrl+N"));
    VerifyModals();
    // After the cancelled input the practice, its R1 and the drawn result are all unchanged.
    QCOMPARE(CodeNumber(doc.PracticeType), 11);
    QCOMPARE(doc.In<ResistanceConversionInput>().R1, 100.0);
    QVERIFY(Drawn(app_->View(), "35000.000000"));
}

void MainWindowTests::cancelLeavesOnlyTheFooter_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("cancelCatalogue");
    QTest::addColumn<int>("recompute");
    // Both rows expect RecomputeNeeded 0: cancelling either dialog requests no recompute.
    QTest::newRow("catalogue cancelled") << 11 << true << 0;
    QTest::newRow("input cancelled") << 11 << false << 0; // nothing changed either way
}

void MainWindowTests::cancelLeavesOnlyTheFooter()
{
    QFETCH(int, row);
    QFETCH(bool, cancelCatalogue);
    StartApp();
    PressStartButton();
    Watchdog().Expect([=](QWidget* modal) {
        auto* catalogue = qobject_cast<CatalogueDialog*>(modal);
        QVERIFY(catalogue);
        catalogue->General()->List()->setCurrentRow(row);
        Press(catalogue, cancelCatalogue ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
    });
    if (!cancelCatalogue)
        Watchdog().Expect([](QWidget* modal) { Press(modal, QDialogButtonBox::Cancel); });
    // The flow itself, as the frame's command runs it, to see the request before the repaint.
    CQORDoc& doc = app_->Doc();
    FakePictures pictures;
    NewCalculation(doc, pictures, &app_->Frame());
    VerifyModals();
    QCOMPARE(CodeNumber(doc.PracticeType), -1);
    QTEST(doc.RecomputeNeeded, "recompute");
    // Refresh redraws the untouched document, and the page then holds only the two footer strings.
    app_->Frame().View()->Refresh();
    const auto texts = DrawnTexts(app_->View());
    QCOMPARE(texts, (std::vector<std::string>{"Страница: 1", "Программа QOR. Версия 4.32"}));
}

void MainWindowTests::continueIsEnabledForStagedCalculationsOnly()
{
    StartApp();
    PressStartButton();
    CMainFrame& frame = app_->Frame();
    // Setting PracticeType directly and calling UpdateCommands checks the enabling rule alone,
    // without running a calculation; 100 is a code outside the listed ones and is not staged.
    for (int code : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100}) {
        app_->Doc().PracticeType = PracticeCode{code};
        frame.UpdateCommands();
        const bool staged = code == 5 || code == 6 || code == 7 || code == 10;
        QVERIFY2(frame.Action(kContinueCalculation)->isEnabled() == staged, qPrintable(QString::number(code)));
        // In start-page mode continue stays disabled even when the calculation is staged.
        QCOMPARE(IsCommandEnabled(kContinueCalculation, kStartPageMode, staged, true), false);
        // Any calculation can be studied.
        QCOMPARE(frame.Action(kStudy)->isEnabled(), code != -1);
        QCOMPARE(frame.Action(kTolerance)->isEnabled(), code != -1);
        QCOMPARE(frame.Action(kExportNote)->isEnabled(), code != -1);
    }
    // Disabled, its key changes nothing.
    app_->Doc().PracticeType = kResistanceConversionCode;
    frame.UpdateCommands();
    QTest::keyClick(&frame, Qt::Key_N);
    QCOMPARE(app_->Doc().Stage, 0);
}

void MainWindowTests::aRadiatorAbandonedByItsCheckCannotContinue()
{
    StartApp();
    PressStartButton();
    CQORDoc& doc = app_->Doc();
    doc.PracticeType = kRadiatorCode;
    LoadRadiatorExample(doc);
    doc.In<RadiatorInput>().tc = 70; // an overheat of 5 °C, below the chart
    // RecomputeNeeded with RunPendingCompute computes page 1 at once, as a repaint would, so
    // continue can be checked for this staged practice.
    doc.RecomputeNeeded = 1;
    RunPendingCompute(app_->View(), app_->Asker());
    CMainFrame& frame = app_->Frame();
    frame.UpdateCommands();
    QVERIFY(frame.Action(kContinueCalculation)->isEnabled());

    Watchdog().Expect([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Ошибка"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QVERIFY(box->text().startsWith("Значение (ts − tс) в условиях свободной конвекции\n"));
        Press(box, QDialogButtonBox::Ok);
    });
    // N continues to the next stage, whose check rejects the overheat with an error box. After OK
    // the calculation is stopped, so continue is disabled.
    QTest::keyClick(&frame, Qt::Key_N);
    VerifyModals();
    QVERIFY(!frame.Action(kContinueCalculation)->isEnabled());
    // Page 1 stays, saying where the calculation stopped.
    const std::vector<std::string> texts = DrawnTexts(app_->View());
    for (const char* said : {"Страница: 1", "расчет остановлен.", "Расчет остановлен: введите новые исходные данные."})
        QVERIFY2(std::ranges::count(texts, std::string(said)) == 1, said);
    QCOMPARE(CodeNumber(doc.PracticeType), 10);
}

// The example settles on its second approximation: the command is disabled there, and its key
// leaves the finished page as it is.
void MainWindowTests::aSettledSealedCaseCannotContinue()
{
    StartApp();
    PressStartButton();
    CQORDoc& doc = app_->Doc();
    doc.PracticeType = kSealedCaseApproxCode;
    LoadSealedCaseApproxExample(doc);
    doc.RecomputeNeeded = 1;
    RunPendingCompute(app_->View(), app_->Asker());
    CMainFrame& frame = app_->Frame();
    frame.UpdateCommands();
    QVERIFY(frame.Action(kContinueCalculation)->isEnabled());
    QTest::keyClick(&frame, Qt::Key_N);
    // The first N moves to stage 1, where the approximation converges.
    QCOMPARE(doc.Stage, 1);
    QVERIFY(!frame.Action(kContinueCalculation)->isEnabled());
    QTest::keyClick(&frame, Qt::Key_N);
    QCOMPARE(doc.Stage, 1);
    const std::vector<std::string> texts = DrawnTexts(app_->View());
    // The finish line appears once, so the second N has not added another stage.
    QCOMPARE(std::ranges::count(texts, std::string("18) Сходимость достигнута: расчет окончен.")), 1);
}

void MainWindowTests::scrollingStopsAtTheEdges()
{
    StartApp();
    // The wheel does nothing on the start page; the arrow keys scroll it in a window smaller than it.
    app_->Frame().resize(640, 480);
    CQORView* view = app_->Frame().View();
    CQORDoc& doc = app_->Doc();
    view->repaint();
    Wheel(view, -120);
    QCOMPARE(doc.ScrollPosY, 0);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(doc.ScrollPosY, 1);
    QTest::keyClick(view, Qt::Key_Up);
    // Two Ups from 1 end at 0, not -1: the position is clamped at the top.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(doc.ScrollPosY, 0);

    PressStartButton();
    view->repaint(); // the repaint stores the ranges of this window
    const int rangeY = doc.ScrollRangeY;
    // The page with a margin above and below: 1232 units, in steps of 10.
    QCOMPARE(rangeY, (1232 - view->viewport()->height() + 9) / 10);
    // Three presses beyond the range check the clamp at the bottom; the bar's value must follow
    // the position.
    for (int i = 0; i < rangeY + 3; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(doc.ScrollPosY, rangeY);
    QCOMPARE(view->verticalScrollBar()->value(), rangeY);

    // A page step of the bar is one screen.
    const int screen = view->Placed().screenY;
    // From two steps before the end a page step stops at rangeY instead of overshooting by a
    // screen; a page step back lands one screen before the end, or at 0 when the screen is taller
    // than the range.
    doc.ScrollPosY = rangeY - 2;
    view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(doc.ScrollPosY, rangeY);
    view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    const int back = std::max(0, rangeY - screen);
    QCOMPARE(doc.ScrollPosY, back);

    Wheel(view, -480);
    QCOMPARE(doc.ScrollPosY, back + 1);
    Wheel(view, 120);
    QCOMPARE(doc.ScrollPosY, back);

    const int rangeX = doc.ScrollRangeX;
    // The same rounding up applies across, and the range is 0 when the viewport is at least 832
    // pixels wide.
    QCOMPARE(rangeX, (std::max(0, 832 - view->viewport()->width()) + 9) / 10);
    for (int i = 0; i < rangeX + 2; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(doc.ScrollPosX, rangeX);
    for (int i = 0; i < rangeX + 2; ++i)
        QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(doc.ScrollPosX, 0);
}

void MainWindowTests::thumbsMoveThePageAsTheirAxisWants()
{
    StartApp();
    PressStartButton();
    app_->Frame().resize(700, 600); // narrower than the page
    CQORView* view = app_->Frame().View();
    CQORDoc& doc = app_->Doc();
    view->repaint();
    QTest::keyClick(view, Qt::Key_Down); // the real ranges reach the bars
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Left);

    // The two axes differ: the vertical one applies the thumb's position only on release, the
    // horizontal one follows the drag.
    QScrollBar* vertical = view->verticalScrollBar();
    vertical->setSliderDown(true);
    vertical->setSliderPosition(6);
    QCOMPARE(doc.ScrollPosY, 1); // dragging alone does not move the page
    vertical->setSliderDown(false);
    QCOMPARE(doc.ScrollPosY, 6);

    QScrollBar* horizontal = view->horizontalScrollBar();
    // The maximum must be at least 1, otherwise setSliderPosition(1) would be clamped to 0 and the
    // check below would prove nothing.
    QVERIFY(horizontal->maximum() >= 1);
    horizontal->setSliderDown(true);
    horizontal->setSliderPosition(1);
    QCOMPARE(doc.ScrollPosX, 1); // the page follows the drag
    horizontal->setSliderDown(false);
    QCOMPARE(doc.ScrollPosX, 1);
}

void MainWindowTests::aFileOnTheCommandLineIsShownAfterTheStartButton()
{
    const QString path = WriteTriangleFile();
    StartApp({path});
    CMainFrame& frame = app_->Frame();
    // The file is loaded and computed at start, yet the start page stays; its report is drawn only
    // after the start button.
    QCOMPARE(app_->View().ViewMode, int(kStartPageMode));
    QCOMPARE(CodeNumber(app_->Doc().PracticeType), 11);
    QCOMPARE(frame.windowTitle(), QString("triangle.qor - QOR"));
    QCOMPARE(app_->View().Results.Of<ResistanceConversionResults>().EqR1, 100.0);
    QVERIFY(!Drawn(app_->View(), "ТРЕУГОЛЬНИК → ЗВЕЗДА"));
    PressStartButton();
    // The triangle 175, 350, 700 sums to 1225; each star value is the product of two adjacent
    // sides over that sum: 175·700/1225 = 100, 175·350/1225 = 50, 350·700/1225 = 200.
    for (const char* text : {"ТРЕУГОЛЬНИК → ЗВЕЗДА", "1225.000000", "100.000000", "50.000000", "200.000000"})
        QVERIFY2(Drawn(app_->View(), text), text);
    // Opening from the command line records the absolute path as the only recent file.
    QCOMPARE(frame.Recent().Files(), QStringList{QFileInfo(path).absoluteFilePath()});
}

void MainWindowTests::savingWithoutANameAsksForOneAndRemembersTheFile()
{
    StartApp();
    PressStartButton();
    ChoosePractice12WithExamples();
    const QString path = TempPath("saved");
    // The start folder is read before saving, so the dialog can be checked to open there.
    const QString start = SessionFileDialogFolders().Start();
    Watchdog().Expect([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->nameFilters(), QStringList{"Файлы QOR (*.qor)"});
        QCOMPARE(dialog->directory().absolutePath(), QDir(start).absolutePath()); // not the working folder
        AcceptFileName(dialog, path);
    });
    Activate();
    QTest::keySequence(&app_->Frame(), QKeySequence("Ctrl+S"));
    VerifyModals();
    // The name typed has no suffix; the file is saved with .qor added, as the title shows.
    QVERIFY(QFile::exists(path + ".qor"));
    QCOMPARE(app_->Frame().windowTitle(), QString("saved.qor - QOR"));

    // The next dialog starts there, and printing to a file proposes the calculation's name there.
    QCOMPARE(SessionFileDialogFolders().Start(), TempPath(""));
    Watchdog().Expect([&](QWidget* modal) {
        QVERIFY(qobject_cast<QPrintDialog*>(modal));
        auto* file = modal->findChild<QLineEdit*>("filename");
        QVERIFY(file);
        QCOMPARE(file->text(), TempPath("saved.pdf"));
        SaveScreenshot(*modal, "print_dialog.png");
        // Rejecting the dialog prints nothing.
        qobject_cast<QDialog*>(modal)->reject();
    });
    app_->Frame().Action(kFilePrint)->trigger();
    VerifyModals();

    // The list outlives the window: a new run reads it from the settings.
    app_.reset();
    // The recent list is read back from the INI file the application used.
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(RecentFiles(settings).Files(), QStringList{path + ".qor"});
}

void MainWindowTests::fileDialogsStartInTheDocumentsFolderThenInTheLastUsed()
{
    // A home of the test's own, without a list of the user's folders.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // HOME points at an empty temporary folder and XDG_CONFIG_HOME is unset, so the only Documents
    // folder is the one this test makes.
    QTemporaryDir fresh;
    qputenv("HOME", QFile::encodeName(fresh.path()));
    qunsetenv("XDG_CONFIG_HOME");
    const QDir folder(fresh.path());
    FileDialogFolders folders;
    // Start falls back to the home folder while there is no Documents folder; Proposed then joins
    // a bare name to Documents; a remembered file's folder takes over; a whole path is kept as
    // given; and once that folder is removed, Start goes back to Documents.
    const QString withoutDocuments = folders.Start();
    QVERIFY(folder.mkdir("Documents"));
    const QString withDocuments = folders.Proposed("Исследование.csv");
    QVERIFY(folder.mkdir("elsewhere"));
    folders.Remember(folder.filePath("elsewhere/study.csv"));
    const QString remembered = folders.Start();
    const QString wholePath = folders.Proposed("/tmp/calc.qor");
    QVERIFY(folder.rmdir("elsewhere"));
    const QString afterRemoval = folders.Start();
    // The environment is restored before any QCOMPARE, because a failed comparison returns from
    // the test at once and would leave HOME changed for later tests.
    qputenv("HOME", home);
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);

    QCOMPARE(withoutDocuments, fresh.path());
    QCOMPARE(withDocuments, folder.filePath("Documents/Исследование.csv"));
    QCOMPARE(remembered, folder.filePath("elsewhere"));
    QCOMPARE(wholePath, QString("/tmp/calc.qor"));
    QCOMPARE(afterRemoval, folder.filePath("Documents"));
}

// Brings up the practice 12 report and reactivates the frame so later keys and shortcuts reach it;
// returns the view for scrolling and zoom checks.
CQORView* MainWindowTests::ShowPractice12Report()
{
    StartApp();
    PressStartButton();
    ChoosePractice12WithExamples();
    Activate();
    return app_->Frame().View();
}

// Repaints so that the document's ranges and the placement are current, then requires each bar's
// maximum, page step and value to equal the stored range, the screen size and the position.
void MainWindowTests::CheckBarsMatchThePage()
{
    CQORView* view = app_->Frame().View();
    view->repaint();
    const CQORDoc& doc = app_->Doc();
    const VisiblePart& part = view->Placed();
    QCOMPARE(view->verticalScrollBar()->maximum(), doc.ScrollRangeY);
    QCOMPARE(view->verticalScrollBar()->pageStep(), part.screenY);
    QCOMPARE(view->verticalScrollBar()->value(), doc.ScrollPosY);
    QCOMPARE(view->horizontalScrollBar()->maximum(), doc.ScrollRangeX);
    QCOMPARE(view->horizontalScrollBar()->pageStep(), part.screenX);
    QCOMPARE(view->horizontalScrollBar()->value(), doc.ScrollPosX);
    // The bars cover the page and its margins exactly: the last step shows the bottom margin.
    const double step = 10 * part.zoom;
    const int deskHeight = part.pageHeight + 2 * kDeskMargin;
    QVERIFY(doc.ScrollRangeY * step >= deskHeight - view->viewport()->height());
    QVERIFY((doc.ScrollRangeY - 1) * step < deskHeight - view->viewport()->height() || doc.ScrollRangeY == 0);
}

void MainWindowTests::zoomKeepsTheLineOnTopAndTheBarsMatch()
{
    CQORView* view = ShowPractice12Report();
    CQORDoc& doc = app_->Doc();
    view->repaint();
    SaveScreenshot(app_->Frame(), "zoom_100.png");
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(doc.ScrollPosY, 10);

    QCOMPARE(app_->Frame().ZoomText()->text(), QString("Масштаб: 100 %"));
    // The zoom keys move in steps of 10 percent: Ctrl+Plus takes 1.0 to 1.1, two Ctrl+Minus take
    // it to 0.9, and Ctrl+0 resets it to 1.0.
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->Zoom(), 1.1);
    QCOMPARE(app_->Frame().ZoomText()->text(), QString("Масштаб: 110 %"));
    QCOMPARE(doc.ScrollPosY, 10); // the same line of the page is on top
    CheckBarsMatchThePage();
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view->Zoom(), 0.9);
    SaveScreenshot(app_->Frame(), "zoom_90.png");
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->Zoom(), 1.0);

    // A wheel notch forward with Ctrl held zooms in one step, from 1.0 to 1.1.
    const QPointF at(100, 100);
    QWheelEvent turn(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &turn);
    QCOMPARE(view->Zoom(), 1.1);
    QCOMPARE(doc.ScrollPosY, 10); // Ctrl + wheel zooms, it does not scroll

    // Fit to width is found by its menu text, as the view's zoom actions are the only way to it
    // here.
    const auto fit = std::ranges::find_if(view->ZoomActions(), [](QAction* a) { return a->text() == "По ширине окна"; });
    QVERIFY(fit != view->ZoomActions().end());
    (*fit)->trigger();
    view->repaint();
    QCOMPARE(view->Placed().pageX, kDeskMargin); // the page and its margins fill the width
    QCOMPARE(view->Placed().pageX + view->Placed().pageWidth + kDeskMargin, view->viewport()->width());
    // At fit width nothing is left to scroll across.
    QCOMPARE(doc.ScrollRangeX, 0);
    CheckBarsMatchThePage();
    SaveScreenshot(app_->Frame(), "zoom_fit_width.png");

    // SetZoom bypasses the keys, and the status text still follows it.
    view->SetZoom(2);
    QCOMPARE(app_->Frame().ZoomText()->text(), QString("Масштаб: 200 %"));
    // The position is set on the document only; the repaint in CheckBarsMatchThePage has to carry
    // it to the bar.
    doc.ScrollPosY = 0;
    CheckBarsMatchThePage();
    SaveScreenshot(app_->Frame(), "zoom_200.png");
}

void MainWindowTests::pageKeysScrollByAScreenAndToTheEnds()
{
    CQORView* view = ShowPractice12Report();
    CQORDoc& doc = app_->Doc();
    view->SetZoom(2);
    view->repaint();
    const int screen = view->Placed().screenY;
    const int range = doc.ScrollRangeY;
    // At zoom 2 the page is more than two screens tall, so PageDown, End, PageUp and Home each
    // land on a different position: screen, range, range − screen and 0.
    QVERIFY(range > 2 * screen);
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(doc.ScrollPosY, screen);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(doc.ScrollPosY, range);
    QCOMPARE(view->verticalScrollBar()->value(), range);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(doc.ScrollPosY, range - screen);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(doc.ScrollPosY, 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
}

void MainWindowTests::theBarsMatchThePageAfterAnOpen()
{
    const QString path = WriteTriangleFile();
    CQORView* view = ShowPractice12Report();
    // Zoomed and scrolled to the end, so any scroll position kept from this page would show after
    // the open.
    view->SetZoom(1.5);
    QTest::keyClick(view, Qt::Key_End);
    QVERIFY(app_->Doc().ScrollPosY > 0);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drag enter is sent before the drop, as in a real drag.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    ExpectSaveQuestion("Без имени", QMessageBox::No); // the example entered before is not kept
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    VerifyModals();
    QCOMPARE(app_->Frame().windowTitle(), QString("triangle.qor - QOR"));
    // Before any repaint the bars already show the top of the opened page.
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QCOMPARE(view->verticalScrollBar()->maximum(), app_->Doc().ScrollRangeY);
    QVERIFY(app_->Doc().ScrollRangeY > 0);
    CheckBarsMatchThePage();
}

void MainWindowTests::aDroppedFileIsOpened()
{
    const QString path = WriteTriangleFile();
    StartApp();
    PressStartButton();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* page = app_->Frame().View()->viewport();
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page, &enter);
    // The viewport must accept a drag that carries a file URL.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page, &drop);
    QCOMPARE(CodeNumber(app_->Doc().PracticeType), 11);
    QVERIFY(Drawn(app_->View(), "ТРЕУГОЛЬНИК → ЗВЕЗДА"));
}

void MainWindowTests::helpShowsThePageOfTheCalculation()
{
    StartApp();
    PressStartButton();
    ChoosePractice12WithExamples();
    Activate();
    // F1 opens help at the page of the current practice; Help Contents switches the same window to
    // the index, and Escape in the browser hides it.
    QTest::keyClick(&app_->Frame(), Qt::Key_F1);
    HelpWindow* help = app_->Frame().Help();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->Browser()->source(), QUrl("qrc:/help/practice12.html"));
    QVERIFY(help->Browser()->toPlainText().contains("Звезда"));
    app_->Frame().Action(kHelpContents)->trigger();
    QCOMPARE(help->Browser()->source(), QUrl("qrc:/help/index.html"));
    QTest::keyClick(help->Browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

} // namespace qor::test

namespace qor::test {

void MainWindowTests::theInputsReopenWithTheirValuesAndCancelKeepsThem()
{
    StartApp();
    PressStartButton();
    ChoosePractice12WithExamples();
    CMainFrame& frame = app_->Frame();
    // Saving first clears the modified mark, so the cancelled edit can be checked to leave it
    // cleared.
    QVERIFY(frame.SaveFile(TempPath("inputs.qor")));
    const ResistanceConversionInput before = app_->Doc().In<ResistanceConversionInput>();
    // Each call queues a handler that checks R1's field still shows 100, even after the cancelled
    // edit to 300, types r1 and presses the button, then opens the input dialog with F2.
    const auto reopen = [&](const char* r1, QDialogButtonBox::StandardButton button) {
        Watchdog().Expect([=](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QString("Практика 12. Ввод исходных данных"));
            QCOMPARE(modal->findChild<QLineEdit*>("1175")->text(), QString("100"));
            modal->findChild<QLineEdit*>("1175")->setText(r1);
            Press(modal, button);
        });
        Activate();
        QTest::keyClick(&frame, Qt::Key_F2);
        VerifyModals();
    };
    reopen("300", QDialogButtonBox::Cancel);
    QCOMPARE(app_->Doc().In<ResistanceConversionInput>().R1, before.R1);
    QVERIFY(!frame.Modified());
    QVERIFY(Drawn(app_->View(), "35000.000000"));

    reopen("200", QDialogButtonBox::Ok);
    QCOMPARE(app_->Doc().In<ResistanceConversionInput>().R1, 200.0);
    QCOMPARE(CodeNumber(app_->Doc().PracticeType), 11);
    QVERIFY(frame.Modified());
    QVERIFY(!Drawn(app_->View(), "35000.000000")); // the page is computed anew
}

void MainWindowTests::helpTellsOfTheNewFeaturesAndLeavesOptionsToTheManPage()
{
    const QStringList pages = QDir(":/help").entryList({"*.html"});
    // More than 10 pages guards against a missing or misnamed resource folder, which would let the
    // loop pass with nothing checked.
    QVERIFY(pages.size() > 10);
    for (const QString& page : pages) {
        QFile file(":/help/" + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Command-line options must not appear in any help page; new_features.html points to the
        // man page for them instead.
        for (const char* option : {"--questions", "--answer", "--tolerance", "--example", "--scale"})
            QVERIFY2(!text.contains(option), qPrintable(page + ": " + option));
    }
    QFile features(":/help/new_features.html");
    QVERIFY(features.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(features.readAll());
    for (const char* feature : {"Исследование", "Допуски", "Предупреждения", "Экспорт отчета", "man qor-render"})
        QVERIFY2(text.contains(QString::fromUtf8(feature)), feature);
}

void MainWindowTests::anEnteredCalculationIsMarkedAndClosingAsksToSaveIt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Yes saves through a file dialog and closes, No closes without saving, and Cancel keeps the
    // window open.
    QTest::newRow("Да") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("Нет") << int(QMessageBox::No) << true << false;
    QTest::newRow("Отмена") << int(QMessageBox::Cancel) << false << false;
}

void MainWindowTests::anEnteredCalculationIsMarkedAndClosingAsksToSaveIt()
{
    QFETCH(int, answer);
    StartApp();
    CMainFrame& frame = app_->Frame();
    QVERIFY(!frame.Modified());
    PressStartButton();
    ChoosePractice12WithExamples();
    QVERIFY(frame.Modified());
    // A modified calculation shows an asterisk after its name in the title.
    QCOMPARE(frame.windowTitle(), QString("Без имени* - QOR"));

    const QString path = TempPath("closing.qor");
    // The target is removed first, so "saved" reflects this run only.
    QFile::remove(path);
    ExpectSaveQuestion("Без имени", static_cast<QMessageBox::StandardButton>(answer));
    if (answer == QMessageBox::Yes)
        Watchdog().Expect([&](QWidget* modal) { AcceptFileName(modal, path); });
    // close() returns false when Cancel refused it.
    QCOMPARE(frame.close(), bool(answer != QMessageBox::Cancel));
    VerifyModals();
    QTEST(!frame.isVisible(), "closed");
    QTEST(QFile::exists(path), "saved");
    // Only saving clears the modified mark; No closes the window but leaves the document marked.
    QCOMPARE(frame.Modified(), answer != QMessageBox::Yes);
}

void MainWindowTests::newAndOpenAskBeforeDroppingChanges()
{
    const QString path = WriteTriangleFile();
    StartApp({path});
    CMainFrame& frame = app_->Frame();
    PressStartButton();
    // A file opened and shown is unmodified, so the first New below asks no save question.
    QVERIFY(!frame.Modified());
    QCOMPARE(frame.windowTitle(), QString("triangle.qor - QOR"));

    // New inputs on the pages of the opened calculation mark it.
    Watchdog().Expect([](QWidget* modal) {
        auto* catalogue = qobject_cast<CatalogueDialog*>(modal);
        QVERIFY(catalogue);
        catalogue->General()->List()->setCurrentRow(11);
        Press(catalogue, QDialogButtonBox::Ok);
    });
    Watchdog().Expect([](QWidget* modal) {
        // Changing R2's field to 60 on the opened calculation's input page marks the document.
        modal->findChild<QLineEdit*>("1227")->setText("60");
        Press(modal, QDialogButtonBox::Ok);
    });
    frame.Action(kFileNew)->trigger();
    VerifyModals();
    QVERIFY(frame.Modified());
    QCOMPARE(frame.windowTitle(), QString("Без имени* - QOR"));

    // Отмена keeps the calculation: no catalogue, no file read.
    ExpectSaveQuestion("Без имени", QMessageBox::Cancel);
    frame.Action(kFileNew)->trigger();
    VerifyModals();
    ExpectSaveQuestion("Без имени", QMessageBox::Cancel);
    // OpenFile returns false when the save question is cancelled, and the file is not read.
    QVERIFY(!frame.OpenFile(path));
    VerifyModals();
    QVERIFY(frame.Modified());
    QCOMPARE(app_->Doc().In<ResistanceConversionInput>().R2, 60.0);

    // Нет, then Отмена in the catalogue, which opens at the current calculation: nothing is lost.
    ExpectSaveQuestion("Без имени", QMessageBox::No);
    Watchdog().Expect([](QWidget* modal) {
        auto* catalogue = qobject_cast<CatalogueDialog*>(modal);
        QVERIFY(catalogue);
        // The catalogue opens at row 11, the current practice.
        QCOMPARE(catalogue->General()->List()->currentRow(), 11);
        Press(catalogue, QDialogButtonBox::Cancel);
    });
    frame.Action(kFileNew)->trigger();
    VerifyModals();
    QVERIFY(frame.Modified());
    QCOMPARE(app_->Doc().PracticeType, kResistanceConversionCode);
    QCOMPARE(app_->Doc().In<ResistanceConversionInput>().R2, 60.0);
    QCOMPARE(frame.windowTitle(), QString("Без имени* - QOR"));

    // Нет drops it; the opened file is the saved state again.
    ExpectSaveQuestion("Без имени", QMessageBox::No);
    QVERIFY(frame.OpenFile(path));
    VerifyModals();
    QVERIFY(!frame.Modified());
    // The file holds R2 = 0, so 0 here shows the file's values replaced the edited 60.
    QCOMPARE(app_->Doc().In<ResistanceConversionInput>().R2, 0.0);
    QCOMPARE(frame.windowTitle(), QString("triangle.qor - QOR"));
}

void MainWindowTests::recentEntriesShowTheirPathAndTellSameNamesApart()
{
    // A unique file name stands alone; clashing names gain parent folders until each differs, so
    // the two t.qor under a and b need three parts, while /x/t.qor has only x left to add.
    QCOMPARE(RecentEntryNames({"/home/a/x/t.qor", "/home/b/x/t.qor", "/home/c.qor", "/x/t.qor"}),
             (QStringList{"a/x/t.qor", "b/x/t.qor", "c.qor", "x/t.qor"}));
    QCOMPARE(RecentEntryNames({"/one/t.qor", "/two/t.qor", "/two/u.qor"}),
             (QStringList{"one/t.qor", "two/t.qor", "u.qor"}));

    const QString first = WriteTriangleFile("one/triangle.qor");
    const QString second = WriteTriangleFile("two/triangle.qor");
    StartApp({first});
    QVERIFY(app_->Frame().OpenFile(second));
    PressStartButton(); // the menu is made as the start page is left
    QStringList entries;
    QStringList tips;
    // Recent entries are the actions of the first menu that carry a "recent" property.
    for (QAction* action : app_->Frame().menuBar()->actions().first()->menu()->actions())
        if (action->property("recent").isValid()) {
            entries << action->text();
            tips << action->toolTip();
        }
    // Most recent first, numbered with & accelerators; each tooltip holds the full absolute path.
    QCOMPARE(entries, (QStringList{"&1 two/triangle.qor", "&2 one/triangle.qor"}));
    QCOMPARE(tips, (QStringList{QFileInfo(second).absoluteFilePath(), QFileInfo(first).absoluteFilePath()}));
}

void MainWindowTests::anEmptyRecentListSaysSo()
{
    StartApp();
    PressStartButton();
    QList<QAction*> entries;
    for (QAction* action : app_->Frame().menuBar()->actions().first()->menu()->actions())
        if (action->property("recent").isValid())
            entries << action;
    // With no recent files a single disabled placeholder takes the place of the entries.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0]->text(), QString("Нет последних файлов"));
    QVERIFY(!entries[0]->isEnabled());
}

void MainWindowTests::theWindowComesBackAsItWasLeft()
{
    StartApp();
    PressStartButton();
    CMainFrame& frame = app_->Frame();
    frame.resize(900, 600);
    frame.move(40, 30);
    // Docking the toolbar on the left changes the bar layout the next run must bring back.
    frame.addToolBar(Qt::LeftToolBarArea, frame.Toolbar());
    const QPoint place = frame.pos();
    // The window is unmodified, so closing asks nothing; the next MakeApp reads the same settings,
    // and size, position and bar area must come back from them.
    QVERIFY(frame.close());

    MakeApp(); // the next run, with the same settings
    StartApp();
    CMainFrame& again = app_->Frame();
    QCOMPARE(again.size(), QSize(900, 600));
    QCOMPARE(again.pos(), place);
    QVERIFY(!again.Toolbar() || !again.Toolbar()->isVisible()); // the start page still has no bars
    PressStartButton();
    // The bar shows in its left dock only after the start page is left.
    QCOMPARE(again.toolBarArea(again.Toolbar()), Qt::LeftToolBarArea);
    QVERIFY(again.Toolbar()->isVisible());
}

void MainWindowTests::theAboutBoxTellsWhereTheLibrariesAre()
{
    StartApp();
    PressStartButton();
    Watchdog().Expect([](QWidget* modal) {
        // The about box is found by its object name; its libraries label must show the working
        // folder MakeApp passes first, in native separators.
        QCOMPARE(modal->objectName(), QString("100"));
        const QString text = modal->findChild<QLabel*>("libraries")->text();
        QVERIFY2(text.contains(QDir::toNativeSeparators(QDir::currentPath())), qPrintable(text));
        Press(modal, QDialogButtonBox::Ok);
    });
    app_->Frame().Action(kAppAbout)->trigger();
    VerifyModals();
}

} // namespace qor::test

/*
 * Qt tests for the application's output: printing the report to a PDF, copying the page to the
 * clipboard, the options sheet, and reading and writing the settings file. Each test gets a fresh
 * application from init, and cleanup releases it and then checks that no modal dialog is left. The
 * output tests first call ShowPractice12Example so the view holds a computed report. A dialog is
 * answered by a callback given to Watchdog().Expect before the command that opens it is triggered,
 * and VerifyModals then checks that every expected dialog came. The settings tests read QOR.ini in
 * the current directory and restart by building a new CQORApp on the same settings file.
 */
#include "output_test.h"

#include "fresh_app.h"
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/commands.h"
#include "document/file_io.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/display_options.h"
#include "report/qt_page_render.h"
#include "report/recording_surface.h"
#include "report/repaint.h"
#include "ui/CQORView.h"
#include "ui/options_sheet.h"
#include "ui/page_output.h"

#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace qor::test {

namespace {

// Draws the view's page onto a recording surface and returns the colour of the first drawn item
// whose text equals text exactly. The match is whole-string, so "175.000000" does not match
// "175.0". When no item matches, 0xFFFFFFFF is returned.
ColorRef ColourOf(ReportView& view, const std::string& text)
{
    RecordingSurface surface;
    view.DrawPage(surface, view.LineStep, 0);
    for (const DrawnItem& item : surface.Items())
        if (item.text == text)
            return item.colour;
    return 0xFFFFFFFF;
}

} // namespace

OutputTests::OutputTests() = default;
OutputTests::~OutputTests() = default;

void OutputTests::initTestCase()
{
    SetUpCase();
}

void OutputTests::cleanupTestCase()
{
    TearDownCase();
}

void OutputTests::init()
{
    // Every test function starts from its own application built on the fixture's settings file, so
    // settings written by one test do not reach the next.
    app_ = test::StartFreshApp(SettingsFile());
}

void OutputTests::cleanup()
{
    // The application is released before the leftover-modal check, so its windows are already
    // destroyed when that check runs.
    app_.reset();
    CheckModalsAfterTest();
}

void OutputTests::ShowPractice12Example()
{
    ReportView& view = app_->View();
    // The order matters here: the view mode and practice type are set before the example is loaded
    // into the document, and the frame is activated and its commands updated before the view is
    // refreshed.
    view.ViewMode = kReportMode;
    view.Doc.PracticeType = kResistanceConversionCode;
    LoadResistanceConversionExample(view.Doc);
    view.Doc.RecomputeNeeded = 1;
    app_->Frame().Activate();
    app_->Frame().UpdateCommands();
    app_->Frame().View()->Refresh();
}

void OutputTests::printingToPdfGivesOnePageWithTheReport()
{
    ShowPractice12Example();
    const QString pdf = TempPath("p12.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintReportPage(app_->View(), printer);
    }
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects by "/Type /Page" followed by a newline, a carriage return or a space.
    // The following character keeps "/Type /Pages", the page-tree node, out of the count, so a
    // one-page document gives exactly 1.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

    // The page as a person sees it, when asked for.
    const QString dir = qEnvironmentVariable("QOR_SCREENSHOT_DIR");
    // Renders the printed PDF to printed.png at 60 dpi only when QOR_SCREENSHOT_DIR is set; the
    // tool must then exit with 0.
    if (!dir.isEmpty())
        QCOMPARE(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, QDir(dir).filePath("printed")}), 0);
}

void OutputTests::theClipboardGetsTheWholePageWhileScrolled()
{
    ShowPractice12Example();
    // The document is scrolled before the copy, yet the copied image must still be the whole
    // 800×1200 page, equal to page 1 rendered unscrolled.
    app_->Doc().ScrollPosY = 30;
    app_->Doc().ScrollPosX = 5;
    app_->Frame().Action(kEditCopy)->trigger();
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(800, 1200));
    const QImage page = RenderPageImage(app_->View(), 1);
    // Both images are converted to RGB32 first, so a difference in pixel format alone does not
    // fail the comparison.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), page.convertToFormat(QImage::Format_RGB32));
}

void OutputTests::optionsOkWritesTheSettingsAndRecolours()
{
    ShowPractice12Example();
    // The sheet is modal, so its answer is registered before the command runs; the callback
    // changes two colours and one general option, then presses Ok.
    Watchdog().Expect([](QWidget* modal) {
        auto* sheet = qobject_cast<OptionsSheet*>(modal);
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QString("Опции"));
        sheet->ColourPage()->SetColour(COptionColor::Answer, Rgb(0, 0, 255));
        sheet->ColourPage()->SetColour(COptionColor::Warning, Rgb(0, 255, 0));
        sheet->GeneralPage()->SetHideTemperatureSearch(true);
        SaveScreenshot(*sheet, "options.png");
        Press(sheet, QDialogButtonBox::Ok);
    });
    app_->Frame().Action(kOptions)->trigger();
    VerifyModals();
    // The written file is checked by its exact size in bytes, so any change to what Ok stores
    // changes this number.
    QCOMPARE(QFileInfo("QOR.ini").size(), 117);
    QCOMPARE(app_->View().Options.HideTemperatureSearch, 1);
    // The answer text drawn on the page must now carry the new answer colour, so Ok recolours the
    // report as well as storing the option.
    QCOMPARE(ColourOf(app_->View(), "175.000000"), Rgb(0, 0, 255));
    QCOMPARE(app_->View().Colours.WarningColour, Rgb(0, 255, 0));

    // The next start reads them back.
    app_.reset();
    app_ = std::make_unique<CQORApp>(
        AppOptions{QDir::currentPath(), QStringLiteral(QOR_SOURCE_DIR "/resources/Graf"), SettingsFile()});
    QCOMPARE(app_->View().Options.Colours.AnswerColour, Rgb(0, 0, 255));
    QCOMPARE(app_->View().Options.Colours.WarningColour, Rgb(0, 255, 0));
}

void OutputTests::optionsCancelChangesAndWritesNothing()
{
    ShowPractice12Example();
    Watchdog().Expect([](QWidget* modal) {
        auto* sheet = qobject_cast<OptionsSheet*>(modal);
        QVERIFY(sheet);
        sheet->ColourPage()->SetColour(COptionColor::Heading, Rgb(1, 2, 3));
        Press(sheet, QDialogButtonBox::Cancel);
    });
    app_->Frame().Action(kOptions)->trigger();
    VerifyModals();
    // Cancel must create no settings file, and the heading colour keeps its starting value Rgb(0,
    // 0, 128).
    QVERIFY(!QFile::exists("QOR.ini"));
    QCOMPARE(app_->View().Options.Colours.HeadingColour, Rgb(0, 0, 128));
}

void OutputTests::aDamagedSettingsFileIsKeptAsBakAndToldOnce()
{
    // Three remembered studies, the file ending within the third.
    DisplayOptions remembered;
    remembered.Colours.AnswerColour = Rgb(0, 0, 255);
    for (const int code : {5, 7, 10})
        RememberStudy(remembered, {code, "P", 10, 200, 50, 0, "tk", "", 0});
    // The three studies are stored and the last 3 bytes cut off.
    const Bytes whole = StoreDisplayOptions(remembered);
    const Bytes damaged(whole.begin(), whole.end() - 3);
    // The application is released before the damaged file is written, so the next CQORApp is the
    // first to read it.
    app_.reset();
    // WriteFileAtomically gives a false value on success, as the negated check shows.
    QVERIFY(!WriteFileAtomically("QOR.ini", damaged));
    const auto restart = [this] {
        app_ = std::make_unique<CQORApp>(
            AppOptions{QDir::currentPath(), QStringLiteral(QOR_SOURCE_DIR "/resources/Graf"), SettingsFile()});
    };

    QString told;
    // The message box's text is captured here and compared once the restart has returned; Ok is
    // then pressed to close it.
    Watchdog().Expect([&told](QWidget* modal) {
        told = qobject_cast<QMessageBox*>(modal)->text();
        SaveScreenshot(*modal, "settings_damaged.png");
        Press(modal, QDialogButtonBox::Ok);
    });
    restart();
    VerifyModals();
    QCOMPARE(told, QString("Файл настроек QOR.ini поврежден: прочитано то, что удалось; поврежденный файл сохранен "
                           "как QOR.ini.bak."));
    QVERIFY(ReadFileBytes("QOR.ini.bak") == damaged);
    // Only the two whole studies are read, and the answer colour stored before them survives: a
    // damaged file is read as far as it goes.
    QCOMPARE(app_->View().Options.Studies.size(), 2u);
    QCOMPARE(app_->View().Options.Colours.AnswerColour, Rgb(0, 0, 255));

    // The next start finds the file whole: nothing to tell, the copy as it was.
    restart();
    VerifyModals();
    QCOMPARE(app_->View().Options.Studies.size(), 2u);
    QVERIFY(ReadFileBytes("QOR.ini.bak") == damaged);
    QFile::remove("QOR.ini.bak");
}

} // namespace qor::test

/*
 * Tests the tolerance command (Shift+F9) through its dialog, its result window and the files,
 * clipboard, printout and settings it writes. Each test starts a new application, drives it with
 * `ShowExample`, and answers each modal through callbacks queued on the fixture's watchdog before
 * the command is triggered. The shown analysis is checked against one the core recomputes from the
 * dialog's `Chosen()` value, so window and core must read the same request and answers. After each
 * test, `cleanup` destroys the application and then checks the modals.
 */
#include "tolerance_test.h"

#include "fresh_app.h"
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/commands.h"
#include "document/calculation_file.h"
#include "document/practice_registry.h"
#include "practices/radiator/questions.h"
#include "practices/radiator/radiator.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "report/display_options.h"
#include "study/answers_given.h"
#include "study/opening_tolerance.h"
#include "study/qt_tolerance_chart.h"
#include "study/tolerance_table.h"
#include "ui/CQORView.h"
#include "ui/tolerance_chart_view.h"
#include "ui/tolerance_dialog.h"
#include "ui/tolerance_output.h"
#include "ui/tolerance_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QTableWidget>
#include <cmath>

namespace qor::test {

namespace {

// Colour counted as bar pixels in chart images; `PixelsOf` matches it exactly, so shaded or
// blended bar edges are not counted.
const QColor kBars(120, 160, 220);

QTableWidget* Table(QWidget* dialog)
{
    return dialog->findChild<QTableWidget*>("tolerances");
}

// Matches the key stored under Qt::UserRole in the input column, not the visible text, so "P"
// finds the row whose text is the long description; gives -1 when no row has the key.
int RowOf(QWidget* dialog, const QString& key)
{
    QTableWidget* table = Table(dialog);
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, ToleranceDialog::kInputColumn)->data(Qt::UserRole).toString() == key)
            return row;
    return -1;
}

// With the default column this reads the typed tolerance, so `Cell(dialog, "P")` is empty before
// anything is entered.
QString Cell(QWidget* dialog, const QString& key, int column = ToleranceDialog::kToleranceColumn)
{
    return Table(dialog)->item(RowOf(dialog, key), column)->text();
}

void SetCell(QWidget* dialog, const QString& key, const QString& text)
{
    Table(dialog)->item(RowOf(dialog, key), ToleranceDialog::kToleranceColumn)->setText(text);
}

void SetEdit(QWidget* dialog, const char* name, const QString& text)
{
    dialog->findChild<QLineEdit*>(name)->setText(text);
}

void Choose(QWidget* dialog, const char* combo, int index)
{
    dialog->findChild<QComboBox*>(combo)->setCurrentIndex(index);
}

// Counts pixels whose colour equals `colour` exactly, visiting every pixel of the image.
int PixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// NaN results count as equal, so samples without a value still compare; plain == is false for NaN.
bool SameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// The analysis the core computes for the same choice, with the answers given in the calculation.
ToleranceAnalysis ComputeInCore(CQORApp& app, const RememberedTolerance& chosen)
{
    // Rebuilds the request from the remembered choice and adds the answers held in the view's
    // results, so a staged calculation gets the same answers the window used; `std::get` throws if
    // `MakeToleranceSetup` returned its other alternative.
    ToleranceRequest request = ToleranceRequestOf(chosen);
    request.answers = AnswersGiven(app.View().Results);
    const auto made = MakeToleranceSetup(app.Doc(), request);
    return RunTolerance(std::get<ToleranceSetup>(made), request);
}

void CheckShows(const ToleranceWindow& window, const ToleranceAnalysis& core)
{
    // Compares sample count, each sample's result, the summary figures and the tally label's text
    // against the core's analysis.
    const ToleranceAnalysis& shown = window.Chart()->Shown();
    QCOMPARE(shown.samples.size(), core.samples.size());
    for (std::size_t i = 0; i < core.samples.size(); ++i)
        QVERIFY(SameNumber(shown.samples[i].result, core.samples[i].result));
    QVERIFY(ToleranceFigures(shown) == ToleranceFigures(core));
    QCOMPARE(window.findChild<QLabel*>("tally")->text(), ToleranceTally(core));
}

} // namespace

ToleranceTests::ToleranceTests() = default;
ToleranceTests::~ToleranceTests() = default;

void ToleranceTests::initTestCase()
{
    SetUpCase();
}

void ToleranceTests::cleanupTestCase()
{
    TearDownCase();
}

void ToleranceTests::init()
{
    app_ = test::StartFreshApp(SettingsFile());
}

void ToleranceTests::cleanup()
{
    // The application is destroyed before the leftover-modal check runs.
    app_.reset();
    CheckModalsAfterTest();
}

void ToleranceTests::ShowExample(int code)
{
    test::ShowExample(*app_, code);
}

ToleranceWindow* ToleranceTests::RunCommand(std::vector<std::function<void(QWidget*)>> answers)
{
    // Windows present before the command, so the new one can be found by difference afterwards.
    const QList<ToleranceWindow*> before = app_->Frame().findChildren<ToleranceWindow*>();
    // Answers are queued before the trigger because the dialog runs modally; each callback handles
    // the next modal in order.
    for (auto& answer : answers)
        Watchdog().Expect(std::move(answer));
    QAction* command = app_->Frame().Action(kTolerance);
    // QVERIFY and QCOMPARE return from the enclosing function, which must be void, so they sit in
    // a lambda; a failure leaves the lambda and the command is still triggered.
    [&] {
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    }();
    command->trigger();
    VerifyModals();
    // Gives the first window absent before, or nullptr when the dialog was cancelled or the run
    // produced no window.
    for (ToleranceWindow* window : app_->Frame().findChildren<ToleranceWindow*>())
        if (!before.contains(window))
            return window;
    return nullptr;
}

void ToleranceTests::anExampleAnalysedFromTheCommandIsDrawnSavedAndRemembered()
{
    ShowExample(5);
    CQORDoc& doc = app_->Doc();
    const double power = doc.In<SealedCaseApproxInput>().P;
    RememberedTolerance chosen;
    ToleranceWindow* window = RunCommand({[&](QWidget* modal) {
        auto* dialog = qobject_cast<ToleranceDialog*>(modal);
        QVERIFY(dialog);
        // The inputs by symbol, meaning and unit, with their values; no tolerance yet.
        QCOMPARE(Cell(dialog, "P", ToleranceDialog::kInputColumn), QString("P — суммарная мощность внутренних источников тепла, Вт"));
        QCOMPARE(Cell(dialog, "tc", ToleranceDialog::kInputColumn), QString("tс — температура окружающей среды, °C"));
        // The nominal column shows the input's value with 15 significant digits.
        QCOMPARE(Cell(dialog, "P", ToleranceDialog::kNominalColumn), QString::number(power, 'g', 15));
        QCOMPARE(Cell(dialog, "P"), QString());
        QCOMPARE(dialog->findChild<QLineEdit*>("samples")->text(), QString("10000"));
        SetCell(dialog, "P", "±10 %");
        // Spaces around the range are trimmed: `expected` below stores "15..35".
        SetCell(dialog, "tc", " 15..35 ");
        Choose(dialog, "result", 1); // t_к
        Choose(dialog, "limit", 1);
        SetEdit(dialog, "limitValue", "60");
        SetEdit(dialog, "samples", "2000");
        SetEdit(dialog, "seed", "7");
        SaveScreenshot(*dialog, "tolerance_dialog.png");
        Press(dialog, QDialogButtonBox::Ok);
        chosen = dialog->Chosen();
    }});
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(doc.In<SealedCaseApproxInput>().P, power); // the calculation itself is left as it was
    // Example code 5, both tolerances stored as tc then P, 2000 samples, seed "7", result "tk",
    // limit index 1 with value 60, as typed; the 0 is a field the dialog left untouched.
    const RememberedTolerance expected{5, "tc=15..35;P=±10 %", 0, 2000, "7", "tk", 1, 60};
    QVERIFY(chosen == expected);
    const ToleranceAnalysis core = ComputeInCore(*app_, chosen);
    // A limit was chosen, so the core gives a share, and all 2000 samples were computed.
    QVERIFY(core.share && core.computed == 2000);
    CheckShows(*window, core);
    CheckFitsTheScreen(*window);
    // More than 100 bar-coloured pixels serves as a coarse check that bars were drawn.
    QVERIFY(PixelsOf(window->Chart()->grab().toImage(), kBars) > 100);
    SaveScreenshot(*window, "tolerance_window.png");

    // Every sample saved as a table, and the chart as a picture, the name typed without a suffix taking the filter's.
    Watchdog().Expect([&](QWidget* modal) { AcceptFileName(modal, TempPath("tolerance.csv")); });
    window->findChild<QPushButton*>("save")->click();
    // With the PNG filter selected, the suffixless name "tolerance" is saved as tolerance.png,
    // which is read back below.
    Watchdog().Expect([&](QWidget* modal) {
        qobject_cast<QFileDialog*>(modal)->selectNameFilter("Рисунок PNG (*.png)");
        AcceptFileName(modal, TempPath("tolerance"));
    });
    window->findChild<QPushButton*>("save")->click();
    // The table for a Russian spreadsheet beside the plain one.
    Watchdog().Expect([&](QWidget* modal) {
        qobject_cast<QFileDialog*>(modal)->selectNameFilter("Выборки CSV для Excel (;) (*.csv)");
        AcceptFileName(modal, TempPath("tolerance-ru"));
    });
    window->findChild<QPushButton*>("save")->click();
    VerifyModals();
    QFile russian(TempPath("tolerance-ru.csv"));
    QVERIFY(russian.open(QIODevice::ReadOnly));
    // The semicolon variant must match the core's `kRussianCsv` text byte for byte.
    QCOMPARE(russian.readAll().toStdString(), ToleranceCsv(core, kRussianCsv));
    QFile csv(TempPath("tolerance.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    // Only the header of the plain CSV is compared; the sample lines are counted instead.
    const std::string header = ToleranceCsv(core).substr(0, ToleranceCsv(core).find('\n'));
    QCOMPARE(QString::fromUtf8(lines.front()), QString::fromStdString(header));
    // 1 header + 2000 samples gives 2001 lines, and the final newline makes `split` add an empty
    // last element: 2002.
    QCOMPARE(lines.size(), qsizetype(2000 + 2)); // the header, every sample and the empty end
    const QImage png(TempPath("tolerance.png"));
    QCOMPARE(png.size(), ToleranceChartSize(core));
    QVERIFY(PixelsOf(png, kBars) > 100);

    // Copied and printed as shown.
    window->findChild<QPushButton*>("copy")->click();
    // Both images are converted to RGB32 so differing pixel formats or alpha do not affect the
    // comparison.
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    {
        // Scoped so the printer is destroyed before the PDF is opened and checked.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(TempPath("tolerance.pdf"));
        PrintToleranceChart(printer, window->Chart()->Shown());
    }
    QFile pdf(TempPath("tolerance.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));

    // The settings file keeps the tolerances, and the dialog opens with them again.
    const DisplayOptions written = WrittenSettings().options;
    // Looked up by the example code the tolerance was chosen for.
    const RememberedTolerance* kept = FindRememberedTolerance(written, 5);
    QVERIFY(kept);
    QVERIFY(*kept == expected);
    // A second run must open with the remembered values; Cancel then leaves no new window.
    ToleranceWindow* none = RunCommand({[](QWidget* modal) {
        QCOMPARE(Cell(modal, "P"), QString("±10 %"));
        QCOMPARE(Cell(modal, "tc"), QString("15..35"));
        QCOMPARE(Cell(modal, "L1"), QString());
        QCOMPARE(modal->findChild<QComboBox*>("result")->currentData().toString(), QString("tk"));
        QCOMPARE(modal->findChild<QComboBox*>("limit")->currentIndex(), 1);
        QCOMPARE(modal->findChild<QLineEdit*>("limitValue")->text(), QString("60"));
        QCOMPARE(modal->findChild<QLineEdit*>("samples")->text(), QString("2000"));
        QCOMPARE(modal->findChild<QLineEdit*>("seed")->text(), QString("7"));
        Press(modal, QDialogButtonBox::Cancel);
    }});
    QVERIFY(!none);
}

void ToleranceTests::aStagedCalculationTakesTheAnswersGiven()
{
    // Example 10 is a staged radiator calculation; the repaint lets the view compute, after which
    // no recompute is pending.
    ShowExample(10);
    app_->Frame().View()->viewport()->repaint();
    QCOMPARE(app_->Doc().RecomputeNeeded, 0);
    // The radiator as the user answered it: its base, its type and its profile.
    app_->View().Results.Answers = {{kRadiatorL1Question, QuestionKind::Choice, 80},
                                    {kRadiatorL2Question, QuestionKind::Choice, 125},
                                    {kRadiatorTypeQuestion, QuestionKind::Choice, 1},
                                    {kRadiatorProfileQuestion, QuestionKind::Choice, 9}};
    RememberedTolerance chosen;
    // The window must use the answers set above; `ComputeInCore` reads the same answers, so
    // `CheckShows` fails if the window ignores them.
    ToleranceWindow* window = RunCommand({[&](QWidget* modal) {
        // Accepted without a space before the percent sign.
        SetCell(modal, "Phi", "±5%");
        Choose(modal, "spread", 1);
        SetEdit(modal, "samples", "200");
        Press(modal, QDialogButtonBox::Ok);
        chosen = qobject_cast<ToleranceDialog*>(modal)->Chosen();
    }});
    QVERIFY(window);
    const ToleranceAnalysis core = ComputeInCore(*app_, chosen);
    QCOMPARE(core.computed, std::size_t{200});
    CheckShows(*window, core);
}

void ToleranceTests::aCancelledRunShowsNothing()
{
    ShowExample(5);
    // Copy of the document, so the stored calculation can be compared after the cancelled run.
    const CQORDoc before = app_->Doc();
    ToleranceWindow* window = RunCommand({[](QWidget* modal) {
                                              SetCell(modal, "P", "±10 %");
                                              // One million samples, the highest count allowed,
                                              // keep the run going long enough for its progress
                                              // dialog to be cancelled.
                                              SetEdit(modal, "samples", "1000000");
                                              Press(modal, QDialogButtonBox::Ok);
                                          },
                                          [](QWidget* modal) {
                                              auto* progress = qobject_cast<QProgressDialog*>(modal);
                                              QVERIFY(progress);
                                              // Polls until progress leaves zero, so the cancel
                                              // arrives during the run, not before it starts.
                                              QTRY_VERIFY(progress->value() > 0); // the share done
                                              SaveScreenshot(*progress, "tolerance_progress.png");
                                              for (QPushButton* button : progress->findChildren<QPushButton*>())
                                                  button->click(); // its one button, "Отмена"
                                          }});
    QVERIFY(!window);
    QVERIFY(app_->Frame().findChildren<ToleranceWindow*>().isEmpty());
    QVERIFY(StoreCalculation(app_->Doc()) == StoreCalculation(before));
    // What was asked stays remembered for the next try.
    QCOMPARE(FindRememberedTolerance(app_->View().Options, 5)->samples, 1'000'000);
}

void ToleranceTests::badTextIsRefusedNamingItsCell_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("samples");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString cell = "Допуск в строке «P — суммарная мощность внутренних источников тепла, Вт» не понят. ";
    // Rows that name a table cell share this prefix; the test then also checks that P's row is
    // current.
    QTest::newRow("no sign") << "10%" << "100" << "1" << "" << cell + "Допуск пишется ±ЧИСЛО, ±ЧИСЛО% или ОТ..ДО: «10%»." << "tolerances";
    QTest::newRow("a word") << "±десять" << "100" << "1" << "" << cell + "Ширина допуска — число не меньше нуля: «десять»." << "tolerances";
    QTest::newRow("range reversed") << "20..10" << "100" << "1" << ""
                                    << cell + "Диапазон допуска пишется ОТ..ДО, ОТ меньше ДО: «20..10»." << "tolerances";
    // A blank tolerance leaves no input with a tolerance, which gives its own message.
    QTest::newRow("no tolerance") << " " << "100" << "1" << "" << "Задайте допуск хотя бы одному из исходных данных." << "tolerances";
    // " " is not empty, so the limit combo is set to 1 while the value field holds only a space.
    QTest::newRow("limit without value") << "±1" << "100" << "1" << " " << "В поле «Предел» должно быть число." << "limitValue";
    QTest::newRow("no samples") << "±1" << "" << "1" << "" << "В поле «Число выборок» должно быть число." << "samples";
    // 1000001 and 0 both fall outside 1 to 1000000 and give the same message.
    QTest::newRow("too many samples") << "±1" << "1000001" << "1" << "" << "Число выборок должно быть от 1 до 1000000." << "samples";
    QTest::newRow("zero samples") << "±1" << "0" << "1" << "" << "Число выборок должно быть от 1 до 1000000." << "samples";
    QTest::newRow("seed below zero") << "±1" << "100" << "-1" << ""
                                     << "Начальное число генератора — целое число от 0 до 18446744073709551615." << "seed";
}

void ToleranceTests::badTextIsRefusedNamingItsCell()
{
    QFETCH(QString, power);
    QFETCH(QString, samples);
    QFETCH(QString, seed);
    QFETCH(QString, limit);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    ShowExample(5);
    // The dialog is built directly rather than through the command, so `accept()` can be called on
    // it and the refusal observed while it stays open.
    ToleranceDialog dialog(app_->Doc(), OpeningTolerance(app_->Doc(), nullptr), &app_->Frame());
    dialog.show();
    SetCell(&dialog, "P", power);
    SetEdit(&dialog, "samples", samples);
    SetEdit(&dialog, "seed", seed);
    Choose(&dialog, "limit", limit.isEmpty() ? 0 : 1);
    SetEdit(&dialog, "limitValue", limit);
    Watchdog().Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Допуски"));
        QCOMPARE(box->text(), message);
        box->accept();
    });
    // The refusal shows a message box that the expected callback checks and closes.
    dialog.accept();
    VerifyModals();
    // A refused accept keeps the dialog open, leaves its result Rejected and moves focus to the
    // widget named in the row's `focus`.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.focusWidget()->objectName(), focus);
    if (message.startsWith("Допуск в строке"))
        QCOMPARE(Table(&dialog)->currentRow(), RowOf(&dialog, "P"));
    // The refused text stays in the cell unchanged.
    QCOMPARE(Cell(&dialog, "P"), power); // what the user typed stays
}

} // namespace qor::test

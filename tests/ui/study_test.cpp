/*
 * Tests the study command. A dialog chooses one input field, its range, a point count, a scale,
 * the results to follow and optionally a goal value; Ok opens a StudyWindow with a table, a chart,
 * a slider, a tally and a goal line. The window is checked against a Study computed directly by
 * ComputeInCore from the same request, and the tests also cover saving as CSV and PNG, a save that
 * fails, copying, printing, and the study remembered in the settings file. Other tests move the
 * chart cursor by slider and mouse, refuse bad dialog input with a reason and focus, require
 * dialogs and windows to fit a 1280×720 screen, and restore the window's size and maximized state.
 * RunCommand registers the dialog answer, triggers the F9 command and returns the window it
 * created.
 */
#include "study_test.h"

#include "fresh_app.h"
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/commands.h"
#include "document/practice_registry.h"
#include "materials/library_editor.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "report/display_options.h"
#include "study/gap_reasons.h"
#include "study/goal_seek.h"
#include "study/study_table.h"
#include "ui/CQORView.h"
#include "ui/input_sheet.h"
#include "ui/study_chart_view.h"
#include "ui/study_dialog.h"
#include "ui/study_output.h"
#include "ui/study_points.h"
#include "ui/study_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QSlider>
#include <QTableWidget>
#include <cmath>

namespace qor::test {

namespace {

// Chart pixels are counted by exact equality with this colour, so blended edge pixels of the curve
// do not count.
const QColor kFirstCurve(0, 90, 200);
// Texts of the result list items, shared by the first test's checks of the dialog as first opened
// and as reopened.
const QString kTk0 = "tк0 — температура корпуса в нулевом приближении, °C";
const QString kTk = "tк — температура корпуса, найденная приближением, °C";
const QString kSigma = "σ — тепловая проводимость между корпусом и средой, Вт/К";

QString EditText(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(name)->text();
}

void SetEdit(QWidget* dialog, const char* name, const QString& text)
{
    dialog->findChild<QLineEdit*>(name)->setText(text);
}

// Selects the combo item whose data, not its text, equals data.
void ChooseData(QWidget* dialog, const char* combo, const QString& data)
{
    auto* box = dialog->findChild<QComboBox*>(combo);
    box->setCurrentIndex(box->findData(data));
}

// Texts of the checked result items, in list order.
QStringList CheckedResults(QWidget* dialog)
{
    QStringList checked;
    auto* list = dialog->findChild<QListWidget*>("results");
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            checked << list->item(i)->text();
    return checked;
}

// Counts the pixels exactly equal to colour, scanning every row and column.
int PixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The study the core computes for the same request, as the command must show it.
struct CoreStudy {
    Study study;
    std::optional<StudyGoal> goal;
};

// Builds the evaluator for the document and request and runs the study over request.range.
// std::get throws bad_variant_access when MakeEvaluator holds its other alternative. A goal is
// sought toward target only when FindResult gives an index for goalResult; otherwise goal stays
// nullopt.
CoreStudy ComputeInCore(const CQORDoc& doc, const StudyRequest& request, const std::string& goalResult = "",
                        double target = 0)
{
    const auto made = MakeEvaluator(doc, request);
    const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
    CoreStudy core{RunStudy(evaluator, request.range), std::nullopt};
    if (const std::optional<std::size_t> result = FindResult(core.study, goalResult))
        core.goal = SeekStudyGoal(evaluator, core.study, *result, target);
    return core;
}

bool SameNumber(double a, double b)
{
    // Gaps are NaN and NaN never equals itself, so two NaNs count as the same number; otherwise
    // equality is exact.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// The table shows seven digits.
bool Shows(const QString& cell, double value)
{
    // A relative tolerance of 1e-6: for 60, a cell of 60.00005 passes (difference 5e-5 ≤ 6e-5).
    // For 0 only an exact 0 passes.
    return std::abs(cell.toDouble() - value) <= 1e-6 * std::abs(value);
}

// Rows follow the points. Column 0 is the input, then one column per result, then a "да" column
// for warned points and a gap-reason column, hence results + 3 columns.
void CheckTableShows(QTableWidget* table, const Study& study)
{
    QCOMPARE(table->rowCount(), static_cast<int>(study.points.size()));
    QCOMPARE(table->columnCount(), static_cast<int>(study.results.size()) + 3);
    for (int row = 0; row < table->rowCount(); ++row) {
        const StudyPoint& point = study.points[row];
        QVERIFY(Shows(table->item(row, 0)->text(), point.input));
        for (std::size_t r = 0; r < point.values.size(); ++r) {
            const QString cell = table->item(row, static_cast<int>(r) + 1)->text();
            // A gap shows kGapText in place of a number.
            if (std::isnan(point.values[r]))
                QCOMPARE(cell, QString(kGapText));
            else
                QVERIFY2(Shows(cell, point.values[r]), qPrintable(cell));
        }
        QCOMPARE(table->item(row, table->columnCount() - 2)->text(), QString(point.warned ? "да" : ""));
        QCOMPARE(table->item(row, table->columnCount() - 1)->text(), QString::fromStdString(point.gap));
    }
}

} // namespace

StudyTests::StudyTests() = default;
StudyTests::~StudyTests() = default;

void StudyTests::initTestCase()
{
    SetUpCase();
}

void StudyTests::cleanupTestCase()
{
    TearDownCase();
}

void StudyTests::init()
{
    app_ = test::StartFreshApp(SettingsFile());
}

void StudyTests::cleanup()
{
    app_.reset();
    CheckModalsAfterTest();
}

void StudyTests::ShowExample(int code)
{
    test::ShowExample(*app_, code);
}

// Remembers the study windows already open, so the one returned is the window this command
// created; nullptr when none was created, as after Cancel.
StudyWindow* StudyTests::RunCommand(std::function<void(QWidget*)> answer)
{
    const QList<StudyWindow*> before = app_->Frame().findChildren<StudyWindow*>();
    Watchdog().Expect(std::move(answer));
    QAction* command = app_->Frame().Action(kStudy);
    // QVERIFY and QCOMPARE return from the function they are in, and this one returns a pointer,
    // so they run in a lambda that returns void.
    [&] {
        QVERIFY(command->isEnabled());
        QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F9));
    }();
    command->trigger();
    VerifyModals();
    for (StudyWindow* window : app_->Frame().findChildren<StudyWindow*>())
        if (!before.contains(window))
            return window;
    return nullptr;
}

void StudyTests::anExampleStudiedFromTheCommandIsDrawnListedSavedAndRemembered()
{
    ShowExample(5);
    CQORDoc& doc = app_->Doc();
    // The document's power and temperature are read before the study, to show later that the study
    // leaves them as they were and that the chart marks the current value.
    const double power = doc.In<SealedCaseApproxInput>().P;
    const double temperature = doc.In<SealedCaseApproxInput>().tc;
    StudyWindow* window = RunCommand([&](QWidget* modal) {
        auto* dialog = qobject_cast<StudyDialog*>(modal);
        QVERIFY(dialog);
        // A first study: the first input, from half to twice its value, every result.
        QCOMPARE(dialog->findChild<QComboBox*>("input")->currentData().toString(),
                 QString(DocumentFieldsOf(kSealedCaseApproxCode).front().info.key));
        QCOMPARE(EditText(dialog, "count"), QString("50"));
        // Named as a person reads them, the ASCII keys left to the command line.
        QCOMPARE(CheckedResults(dialog), (QStringList{kTk0, kTk, "tк (другим методом) — температура корпуса, найденная другим методом, °C",
                                                      kSigma, "ε′ — параметр сходимости, °C"}));
        auto* inputs = dialog->findChild<QComboBox*>("input");
        QCOMPARE(inputs->itemText(inputs->findData("acc_low")), QString("[ε′]min — нижняя граница заданной точности расчета, °C"));
        QCOMPARE(inputs->itemText(inputs->findData("P")), QString("P — суммарная мощность внутренних источников тепла, Вт"));
        QVERIFY(!dialog->findChild<QCheckBox*>("goal")->isChecked());
        // Choosing tc fills the range with half and twice its current value, formatted with 15
        // significant digits; the current value is shown with its unit.
        ChooseData(dialog, "input", "tc");
        QCOMPARE(EditText(dialog, "from"), QString::number(temperature / 2, 'g', 15));
        QCOMPARE(EditText(dialog, "to"), QString::number(temperature * 2, 'g', 15));
        QCOMPARE(dialog->findChild<QLabel*>("current")->text(), QString::number(temperature, 'g', 15) + " °C");
        ChooseData(dialog, "input", "P");
        SetEdit(dialog, "from", "10");
        SetEdit(dialog, "to", "200");
        // Unchecking rows 2 and 4 leaves tk0, tk and sigma, the results of the request built
        // below.
        for (const int row : {2, 4})
            dialog->findChild<QListWidget*>("results")->item(row)->setCheckState(Qt::Unchecked);
        dialog->findChild<QCheckBox*>("goal")->setChecked(true);
        // goalResult index 1 is tk, as the reopened dialog shows.
        dialog->findChild<QComboBox*>("goalResult")->setCurrentIndex(1);
        SetEdit(dialog, "target", "60");
        SaveScreenshot(*dialog, "study_dialog.png");
        Press(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(doc.In<SealedCaseApproxInput>().P, power); // the calculation itself is left as it was

    // The same request as the dialog's choices: P from 10 to 200, 50 points on a linear scale,
    // three results.
    const StudyRequest request{"P", {10, 200, 50, StudyScale::Linear}, {"tk0", "tk", "sigma"}, {}};
    const CoreStudy core = ComputeInCore(doc, request, "tk", 60);
    CheckTableShows(window->Table(), core.study);
    QCOMPARE(window->findChild<QLabel*>("goal")->text(), QString::fromStdString(core.goal->text));
    QVERIFY(core.goal->input); // the example's case reaches 60 °C within the range
    QCOMPARE(window->findChild<QLabel*>("tally")->text(),
             QString("Точек: 50. Пропусков: %1. Вне области применимости формул: %2.")
                 .arg(GapPoints(core.study))
                 .arg(WarnedPoints(core.study)));
    QCOMPARE(window->Chart()->Marks().current, std::optional<double>(power));
    // More than 100 pixels of the first curve's colour means the curve is actually drawn, not only
    // the axes.
    QVERIFY(PixelsOf(window->Chart()->grab().toImage(), kFirstCurve) > 100);
    // The slider is moved to a third of its travel before the screenshot, so the picture shows the
    // cursor.
    window->Slider()->setValue(kStudySliderSteps / 3);
    SaveScreenshot(*window, "study_window.png");

    // Saved as a table and as a picture, the name typed without a suffix taking the filter's.
    Watchdog().Expect([&](QWidget* modal) { AcceptFileName(modal, TempPath("study.csv")); });
    window->findChild<QPushButton*>("save")->click();
    // The PNG filter is chosen and the name typed as "study", so the file is read back below as
    // study.png.
    Watchdog().Expect([&](QWidget* modal) {
        qobject_cast<QFileDialog*>(modal)->selectNameFilter("Рисунок PNG (*.png)");
        AcceptFileName(modal, TempPath("study"));
    });
    window->findChild<QPushButton*>("save")->click();
    VerifyModals();
    QFile csv(TempPath("study.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Column 0 of the CSV is the input; result r is in column r + 1 and must match the core study
    // exactly, NaN gaps included.
    const std::optional<StudyTable> table = ReadStudyCsv(csv.readAll().toStdString());
    QVERIFY(table);
    QCOMPARE(table->header.front(), std::string("P, Вт"));
    QCOMPARE(table->rows.size(), core.study.points.size());
    for (std::size_t row = 0; row < table->rows.size(); ++row)
        for (std::size_t r = 0; r < core.study.results.size(); ++r)
            QVERIFY(SameNumber(table->rows[row][r + 1], core.study.points[row].values[r]));
    const QImage png(TempPath("study.png"));
    QCOMPARE(png.size(), kStudyChartSize);
    QVERIFY(PixelsOf(png, kFirstCurve) > 100);

    // A file that cannot be written is left as it was, and the message says why.
    QFile locked(TempPath("locked.csv"));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.write("kept");
    locked.close();
    QVERIFY(locked.setPermissions(QFileDevice::ReadOwner));
    Watchdog().Expect([&](QWidget* modal) {
        // Accepted from the event loop: the question it asks is answered by the next turn.
        modal->findChild<QLineEdit*>("fileNameEdit")->setText(locked.fileName());
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
    });
    Watchdog().Expect([](QWidget* modal) { Press(modal, QDialogButtonBox::Yes); }); // replace it?
    // The third dialog is the error message, which must name the file and end by saying its old
    // content was not changed.
    Watchdog().Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QVERIFY2(box->text().startsWith("Не удалось сохранить исследование в файл «" + locked.fileName() + "»"),
                 qPrintable(box->text()));
        QVERIFY2(box->text().endsWith("Прежнее содержимое файла не изменено."), qPrintable(box->text()));
        box->accept();
    });
    window->findChild<QPushButton*>("save")->click();
    VerifyModals();
    QVERIFY(locked.open(QIODevice::ReadOnly));
    QCOMPARE(locked.readAll(), QByteArray("kept"));

    // Copied and printed as shown.
    window->findChild<QPushButton*>("copy")->click();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(TempPath("study.pdf"));
        // Prints the curves and marks the chart shows; the printer's block ends before the file is
        // read, so the PDF is complete.
        PrintStudyChart(printer, window->Chart()->Shown(), window->Chart()->Marks());
    }
    QFile pdf(TempPath("study.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF"));

    // The settings file keeps the study, and the dialog opens with it again.
    const RememberedStudy expected{5, "P", 10, 200, 50, 0, "tk0,tk,sigma", "tk", 60};
    const DisplayOptions written = WrittenSettings().options;
    const RememberedStudy* kept = FindRememberedStudy(written, 5);
    QVERIFY(kept);
    QVERIFY(*kept == expected);
    // Reopening the dialog shows the remembered choices; Cancel opens no window, so RunCommand
    // returns nullptr.
    StudyWindow* none = RunCommand([](QWidget* modal) {
        QCOMPARE(modal->findChild<QComboBox*>("input")->currentData().toString(), QString("P"));
        QCOMPARE(EditText(modal, "from"), QString("10"));
        QCOMPARE(EditText(modal, "to"), QString("200"));
        QCOMPARE(CheckedResults(modal), (QStringList{kTk0, kTk, kSigma}));
        QVERIFY(modal->findChild<QCheckBox*>("goal")->isChecked());
        QCOMPARE(modal->findChild<QComboBox*>("goalResult")->currentText(), QString("tк"));
        QCOMPARE(EditText(modal, "target"), QString("60"));
        Press(modal, QDialogButtonBox::Cancel);
    });
    QVERIFY(!none);
}

void StudyTests::theSliderAndTheMouseMoveTheCursor()
{
    ShowExample(5);
    StudyWindow* window = RunCommand([](QWidget* modal) {
        ChooseData(modal, "input", "P");
        SetEdit(modal, "from", "1");
        SetEdit(modal, "to", "1000");
        SetEdit(modal, "count", "1000");
        // Index 1 of the scale combo is the logarithmic scale.
        modal->findChild<QComboBox*>("scale")->setCurrentIndex(1);
        Press(modal, QDialogButtonBox::Ok);
    });
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    StudyChartView* chart = window->Chart();
    QVERIFY(!chart->Marks().cursor);
    const QImage still = chart->grab().toImage();
    window->Slider()->setValue(kStudySliderSteps / 2);
    QVERIFY(chart->Marks().cursor);
    // On a log axis from 1 to 1000, half the travel is 10^((0 + 3) / 2) = 10^1.5 = sqrt(1000) ≈
    // 31.62.
    QCOMPARE(*chart->Marks().cursor, std::sqrt(1000.0)); // halfway on a log axis from 1 to 1000
    QVERIFY(chart->grab().toImage() != still);
    SaveScreenshot(*window, "study_window_log.png");

    const StudyChartLayout layout = chart->Layout();
    // A point a quarter of the way across the plot, at its vertical centre; the mouse move puts
    // the cursor at the input under it, and the slider follows by rounding that axis fraction
    // times kStudySliderSteps.
    const QPoint over(static_cast<int>(layout.plot.left() + layout.plot.width() / 4), static_cast<int>(layout.plot.center().y()));
    QMouseEvent move(QEvent::MouseMove, over, chart->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QCOMPARE(*chart->Marks().cursor, layout.InputAt(over.x()));
    QCOMPARE(window->Slider()->value(),
             static_cast<int>(std::lround(AxisFraction(layout.x, layout.InputAt(over.x())) * kStudySliderSteps)));
}

void StudyTests::aStagedCalculationIsStudiedWithoutQuestions()
{
    ShowExample(10);
    CQORDoc& doc = app_->Doc();
    RememberedStudy chosen;
    StudyWindow* window = RunCommand([&](QWidget* modal) {
        SetEdit(modal, "count", "5");
        Press(modal, QDialogButtonBox::Ok);
        // Chosen is read after Ok, while the dialog still exists, and RequestOf turns it into the
        // same request for the core computation.
        chosen = qobject_cast<StudyDialog*>(modal)->Chosen();
    });
    QVERIFY(window);
    const CoreStudy core = ComputeInCore(doc, RequestOf(chosen));
    CheckTableShows(window->Table(), core.study);
    QCOMPARE(window->findChild<QLabel*>("tally")->text(),
             QString("Точек: 5. Пропусков: %1. Вне области применимости формул: %2.")
                 .arg(GapPoints(core.study))
                 .arg(WarnedPoints(core.study)));
    // With no goal chosen the window has no goal label at all, not an empty one.
    QVERIFY(!window->findChild<QLabel*>("goal"));
}

// A study whose every point is a gap draws no empty axes without a word: the window says so,
// with the reasons, as the chart does under its plot.
void StudyTests::aStudyWithoutAnyValueSaysWhy()
{
    ShowExample(10);
    // Phi from 40 to 100 in 5 points, following ts_tc only; every point of this example is a gap.
    const CoreStudy core = ComputeInCore(app_->Doc(), {"Phi", {40, 100, 5, StudyScale::Linear}, {"ts_tc"}, {}});
    QVERIFY(NoValues(core.study));
    // The window is built directly from the study, without the command, and must give the fixed
    // sentence, a newline, then the first gap reason.
    StudyWindow window(core.study, {});
    const QString reason = QString::fromStdString(GapReasonLine(core.study, GapReasons(core.study).front()));
    QVERIFY(reason.startsWith("Пропуск при Φ от 40 до 100 Вт: расчет прерван: "));
    QCOMPARE(window.findChild<QLabel*>("gaps")->text(), "Ни одна точка не дает значения: рисовать нечего.\n" + reason);
    CheckTableShows(window.Table(), core.study);
}

void StudyTests::badInputIsRefusedWithItsReason_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("log");
    QTest::addColumn<bool>("noResults");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Each row gives the input field, range, count, log scale, whether every result is unchecked,
    // the goal target, the expected message and the object name that must get focus.
    QTest::newRow("not a number") << "P" << "десять" << "200" << "50" << false << false << "" << "В поле «От» должно быть число." << "from";
    QTest::newRow("empty end") << "P" << "10" << "" << "50" << false << false << "" << "В поле «До» должно быть число." << "to";
    QTest::newRow("same ends") << "P" << "10" << "10" << "50" << false << false << "" << "Начало и конец диапазона должны различаться." << "from";
    // 1 and 10001 are both outside the allowed 2 to 10000 points.
    QTest::newRow("one point") << "P" << "10" << "200" << "1" << false << false << "" << "Число точек должно быть от 2 до 10000." << "count";
    QTest::newRow("too many") << "P" << "10" << "200" << "10001" << false << false << "" << "Число точек должно быть от 2 до 10000." << "count";
    QTest::newRow("log through zero") << "tc" << "-10" << "40" << "50" << true << false << ""
                                      << "Для логарифмической шкалы границы диапазона должны быть больше нуля." << "from";
    QTest::newRow("outside the domain") << "P" << "-5" << "200" << "50" << false << false << ""
                                        << "В поле «От» должно быть число не меньше нуля и не больше 10\u00a0000\u00a0000 Вт." << "from";
    QTest::newRow("no result") << "P" << "10" << "200" << "50" << false << true << "" << "Отметьте хотя бы один результат." << "results";
    // A target of a single space turns the goal on, since the target is not empty, but is not a
    // number.
    QTest::newRow("goal without value") << "P" << "10" << "200" << "50" << false << false << " "
                                        << "В поле «Значение результата» должно быть число." << "target";
}

void StudyTests::badInputIsRefusedWithItsReason()
{
    QFETCH(QString, field);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, count);
    QFETCH(bool, log);
    QFETCH(bool, noResults);
    QFETCH(QString, target);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    ShowExample(5);
    // The dialog is built directly on the document's opening study and shown, so focusWidget can
    // tell where the focus went.
    StudyDialog dialog(app_->Doc(), OpeningStudy(app_->Doc(), nullptr), &app_->Frame());
    dialog.show();
    ChooseData(&dialog, "input", field);
    SetEdit(&dialog, "from", from);
    SetEdit(&dialog, "to", to);
    SetEdit(&dialog, "count", count);
    dialog.findChild<QComboBox*>("scale")->setCurrentIndex(log ? 1 : 0);
    if (noResults)
        for (int i = 0; i < dialog.findChild<QListWidget*>("results")->count(); ++i)
            dialog.findChild<QListWidget*>("results")->item(i)->setCheckState(Qt::Unchecked);
    // The goal is turned on only in rows that give a target.
    dialog.findChild<QCheckBox*>("goal")->setChecked(!target.isEmpty());
    SetEdit(&dialog, "target", target);
    Watchdog().Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Исследование"));
        QCOMPARE(box->text(), message);
        box->accept();
    });
    // accept() runs the check: the message is answered, and the dialog must stay open, rejected,
    // with focus on the field at fault and the typed text unchanged.
    dialog.accept();
    VerifyModals();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.focusWidget()->objectName(), focus);
    QCOMPARE(EditText(&dialog, "from"), from); // what the user typed stays
}

void StudyTests::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<int>("command");
    // Only the study dialog is accepted; every other dialog is rejected after being checked and
    // pictured.
    QTest::addColumn<bool>("accept"); // the dialog's Ok opens a window of its own
    QTest::newRow("study") << int(kStudy) << true;
    QTest::newRow("tolerances") << int(kTolerance) << false; // its window: in the tolerance tests
    QTest::newRow("note export") << int(kExportNote) << false;
    QTest::newRow("options") << int(kOptions) << false;
    QTest::newRow("library editor") << int(LibraryEditorCommands().front().id) << false;
    QTest::newRow("inputs") << int(kEditInputs) << false;
    QTest::newRow("catalogue") << int(kFileNew) << false;
    QTest::newRow("about") << int(kAppAbout) << false;
    QTest::newRow("help") << int(kHelpContents) << false;
}

void StudyTests::everyWindowFitsTheScreen()
{
    QFETCH(int, command);
    QFETCH(bool, accept);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The size checks only mean something on a screen no bigger than 1280×720.
    QVERIFY2(room.width() <= 1280 && room.height() <= 720, "the tests run on a 1280×720 screen");
    ShowExample(5);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Frame()));
    QTRY_VERIFY(!app_->Doc().StartupPending); // the catalogue waits for the first page drawn
    CheckFitsTheScreen(app_->Frame());
    // The answer refers to itself by reference, so when a save question comes first it answers No
    // and registers itself again for the dialog that follows.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        CheckFitsTheScreen(*modal);
        if (qobject_cast<QMessageBox*>(modal)) { // whether to save the example first
            Watchdog().Expect(answer);
            Press(modal, QDialogButtonBox::No);
            return;
        }
        SaveScreenshot(*modal, QString("fits_%1.png").arg(command));
        if (accept)
            Press(modal, QDialogButtonBox::Ok);
        else
            qobject_cast<QDialog*>(modal)->reject();
    };
    Watchdog().Expect(answer);
    app_->Frame().Action(command)->trigger();
    // Help opens no modal, so the expected answer is dropped instead of verified.
    if (command == kHelpContents)
        Watchdog().Reset(); // the help is a window beside the main one, not a dialog
    else
        VerifyModals();
    // A short wait lets the windows the command opened appear before all shown windows are
    // checked.
    QTest::qWait(20);
    CheckShownWindowsFitTheScreen();
}

void StudyTests::theStudyWindowOpensAsItWasClosed()
{
    ShowExample(5);
    // Opens the study with the dialog's default choices and waits until its window is exposed;
    // returns nullptr when no window opened.
    const auto open = [this] {
        StudyWindow* window = RunCommand([](QWidget* modal) { Press(modal, QDialogButtonBox::Ok); });
        if (window)
            [&] { QVERIFY(QTest::qWaitForWindowExposed(window)); }();
        return window;
    };
    StudyWindow* window = open();
    QVERIFY(window);
    CheckFitsTheScreen(*window);
    SaveScreenshot(*window, "study_window_1280x720.png");
    // The size set before closing must come back when the window is opened again.
    window->resize(700, 520);
    window->close();
    window = open();
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(700, 520));
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    window->close();

    // The next run, with the same settings.
    app_ = std::make_unique<CQORApp>(
        AppOptions{QDir::currentPath(), QStringLiteral(QOR_SOURCE_DIR "/resources/Graf"), SettingsFile()});
    app_->Start({});
    ShowExample(5);
    window = open();
    QVERIFY(window);
    QVERIFY(window->isMaximized());
    CheckFitsTheScreen(*window);
}

} // namespace qor::test

/*
 * Tests the note export command: its dialog, the choices written to the settings, and the note
 * files it writes or refuses to write. Before each test, init starts a fresh application and shows
 * the example with kShownCode. RunCommand queues one answer per expected modal window on the
 * fixture's Watchdog, triggers the command, and then checks that every answer was used. The small
 * helpers find the dialog's widgets by object name, so they follow whatever names the dialog gives
 * its children. Some tests build NoteExportDialog directly and drive it with AddFiles and
 * AddCharts; others call ExportNote and answer only its error box.
 */
#include "note_export_test.h"

#include "fresh_app.h"
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/commands.h"
#include "document/calculation_file.h"
#include "note/zip_reader.h"
#include "report/display_options.h"
#include "support/example_doc.h"
#include "support/scripted_prompts.h"
#include "ui/note_export_dialog.h"
#include "ui/note_export_flow.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTreeWidget>

namespace qor::test {

namespace {

// The staged sealed case: composing the note walks it to its last stage.
constexpr int kShownCode = 5;
// The example written to the files that tests add beside the shown calculation.
constexpr int kAddedCode = 2;

// Looks the button up as QAbstractButton, so one helper serves both the check boxes and the format
// radio buttons.
void Check(QWidget* dialog, const char* name, bool on)
{
    dialog->findChild<QAbstractButton*>(name)->setChecked(on);
}

bool Checked(QWidget* dialog, const char* name)
{
    return dialog->findChild<QAbstractButton*>(name)->isChecked();
}

// Text fields are found by object name, the same way as the buttons.
QLineEdit* Field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(name);
}

// Top-level items of this tree are the calculations; their children are the charts added to each
// one.
QTreeWidget* List(QWidget* dialog)
{
    return dialog->findChild<QTreeWidget*>("calculations");
}

// The calculations listed, without their charts.
QStringList Rows(QWidget* dialog)
{
    // Only the top-level items are read, in column 0, so the charts never appear in the result.
    QStringList rows;
    for (int row = 0; row < List(dialog)->topLevelItemCount(); ++row)
        rows << List(dialog)->topLevelItem(row)->text(0);
    return rows;
}

// A negative chart selects the calculation row itself. Select(dialog, 2, 0) selects the first
// chart under the third calculation.
void Select(QWidget* dialog, int row, int chart = -1)
{
    QTreeWidgetItem* calculation = List(dialog)->topLevelItem(row);
    List(dialog)->setCurrentItem(chart < 0 ? calculation : calculation->child(chart));
}

// Buttons are looked up as QPushButton, which matches the dialog's add, remove and move buttons.
bool Enabled(QWidget* dialog, const char* button)
{
    return dialog->findChild<QPushButton*>(button)->isEnabled();
}

// "file: chart, chart" for each calculation of the note.
QStringList Listed(const QList<NoteRow>& rows)
{
    // The shown calculation has an empty file, so with no charts its entry is ": ". A file
    // /a/2.qor with charts t.png and s.svg gives "/a/2.qor: t.png, s.svg".
    QStringList listed;
    for (const NoteRow& row : rows)
        listed << row.file + ": " + row.charts.join(", ");
    return listed;
}

void Click(QWidget* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(button)->click();
}

// Returns an empty array when the file cannot be opened, so comparing it with a non-empty expected
// head fails.
QByteArray Head(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// The strings are typed into the dialog's fields in theChoicesAreRememberedInTheSettings. The
// whole value is then compared with the written settings, so its other members must match the
// buttons chosen in that test.
const RememberedNote kChosen{1, 0, 1, "АБВГ.468157.001 ПЗ", "Блок питания", "Иванов", "Петров", "ООО «Тепло»", 1};

} // namespace

NoteExportTests::NoteExportTests() = default;
NoteExportTests::~NoteExportTests() = default;

void NoteExportTests::initTestCase()
{
    SetUpCase();
}

void NoteExportTests::cleanupTestCase()
{
    TearDownCase();
}

void NoteExportTests::init()
{
    // A fresh application for each test means the dialog's state and the shown page never carry
    // over from a previous test.
    app_ = test::StartFreshApp(SettingsFile());
    test::ShowExample(*app_, kShownCode);
}

void NoteExportTests::cleanup()
{
    app_.reset();
    CheckModalsAfterTest();
}

void NoteExportTests::RunCommand(std::vector<std::function<void(QWidget*)>> answers)
{
    // Answers must be queued before the trigger, because trigger does not return until the modal
    // windows it opens are closed. The Watchdog hands each window to the next answer in order.
    for (auto& answer : answers)
        Watchdog().Expect(std::move(answer));
    QAction* command = app_->Frame().Action(kExportNote);
    QVERIFY(command->isEnabled());
    QCOMPARE(command->text(), QString("Экспорт отчета…"));
    command->trigger();
    // Checks that every queued answer was used, so a window that never opened fails the test.
    VerifyModals();
}

QString NoteExportTests::WriteExampleFile(int code, const QString& name)
{
    ScriptedPrompts prompts;
    const QString path = TempPath(name);
    // On failure QVERIFY returns from the enclosing function, which must return void. Wrapping it
    // in a lambda lets the check fail inside this function, which returns a QString.
    [&] { QVERIFY(SaveCalculationFile(path.toStdString(), ExampleDoc(PracticeCode{code}), prompts)); }();
    return path;
}

void NoteExportTests::theChoicesAreRememberedInTheSettings()
{
    RunCommand({[](QWidget* modal) {
                    auto* dialog = qobject_cast<NoteExportDialog*>(modal);
                    QVERIFY(dialog);
                    // A first export: numbered through, one and a half spacing, no frame, ODT.
                    QCOMPARE(Rows(dialog), QStringList{"Текущий расчет: Расчет температуры герметичного корпуса, размещенного в  "
                                                       "неограниченной среде. (Метод последовательных приближений)."});
                    // These are the defaults of a first run, with settings from a fresh
                    // application.
                    QVERIFY(Checked(dialog, "through") && Checked(dialog, "spacing") && Checked(dialog, "odt"));
                    QVERIFY(!Checked(dialog, "frame") && !Field(dialog, "designation")->isEnabled());
                    Check(dialog, "bySections", true);
                    Check(dialog, "spacing", false);
                    // Turning on the frame enables the text fields, as the organisation field
                    // checked next shows.
                    Check(dialog, "frame", true);
                    QVERIFY(Field(dialog, "organisation")->isEnabled());
                    for (const auto& [name, text] : {std::pair{"designation", kChosen.designation},
                                                     {"title", kChosen.title},
                                                     {"developer", kChosen.developer},
                                                     {"checker", kChosen.checker},
                                                     {"organisation", kChosen.organisation}})
                        Field(dialog, name)->setText(QString::fromStdString(text));
                    Check(dialog, "pdf", true);
                    QVERIFY(dialog->width() <= 1280 && dialog->height() <= 720);
                    // The catalogue title is wrapped, not cut.
                    QVERIFY(List(dialog)->visualItemRect(List(dialog)->topLevelItem(0)).height() >=
                            2 * dialog->fontMetrics().height());
                    SaveScreenshot(*dialog, "note_export_dialog.png");
                    // Ok closes the dialog and opens the file dialog, which is answered by the
                    // second lambda.
                    Press(dialog, QDialogButtonBox::Ok);
                },
                [this](QWidget* modal) { AcceptFileName(modal, TempPath("choices")); }});
    QVERIFY(Head(TempPath("choices.pdf"), 4) == "%PDF"); // the suffix of the format added
    // The whole remembered note, fields and buttons together, must equal kChosen after one export.
    QVERIFY(WrittenSettings().options.Note == kChosen);

    // The next run opens with them.
    RunCommand({[](QWidget* modal) {
        // The second run must open with the choices of the first, read back from the settings.
        QVERIFY(Checked(modal, "bySections") && !Checked(modal, "spacing") && Checked(modal, "frame"));
        QVERIFY(Checked(modal, "pdf"));
        QCOMPARE(Field(modal, "designation")->text(), QString::fromStdString(kChosen.designation));
        QCOMPARE(Field(modal, "organisation")->text(), QString::fromStdString(kChosen.organisation));
        QVERIFY(Field(modal, "checker")->isEnabled());
        Press(modal, QDialogButtonBox::Cancel);
    }});
}

void NoteExportTests::theAddedFilesKeepTheOrderGiven()
{
    // Built directly rather than through the command, so AddFiles and AddCharts can add rows
    // without any file dialog.
    NoteExportDialog dialog("Радиатор", {}, TempPath(""), &app_->Frame());
    dialog.AddFiles({"/a/1.qor", "/a/2.qor", "/a/3.qor"});
    // The calculation shown stays first: it can be neither moved nor removed.
    Select(&dialog, 0);
    QVERIFY(!Enabled(&dialog, "remove") && !Enabled(&dialog, "down"));
    Select(&dialog, 1);
    QVERIFY(!Enabled(&dialog, "up"));
    // Clicking a disabled button does nothing, so the order stays shown, 1, 2, 3.
    Click(&dialog, "up");
    Select(&dialog, 3);
    QVERIFY(!Enabled(&dialog, "down"));
    Click(&dialog, "up");
    QCOMPARE(Rows(&dialog), (QStringList{"Текущий расчет: Радиатор", "1.qor", "3.qor", "2.qor"}));
    // With 3.qor still selected after moving up, this moves it back, giving shown, 1, 2, 3.
    // Removing row 1 then leaves shown, 2, 3, which is what NoteRows reports below.
    Click(&dialog, "down");
    Select(&dialog, 1);
    Click(&dialog, "remove");
    // NoteRows reports the full paths, while the tree shows only file names.
    QCOMPARE(Listed(dialog.NoteRows()), (QStringList{": ", "/a/2.qor: ", "/a/3.qor: "}));
}

void NoteExportTests::theChartsGoWithTheirCalculation()
{
    NoteExportDialog dialog("Радиатор", {}, TempPath(""), &app_->Frame());
    dialog.AddFiles({"/a/1.qor", "/a/2.qor"});
    dialog.AddCharts({"/c/shown.svg"}); // the calculation shown is selected as the dialog opens
    // The charts added next go under 2.qor as s.svg and t.png, in the order given.
    Select(&dialog, 2);
    dialog.AddCharts({"/c/s.svg", "/c/t.png"});
    QCOMPARE(List(&dialog)->topLevelItem(2)->child(1)->text(0), QString("t.png"));
    // A chart moves among its calculation's charts, and one added beside it joins them.
    Select(&dialog, 2, 0);
    QVERIFY(!Enabled(&dialog, "up") && Enabled(&dialog, "down") && Enabled(&dialog, "remove"));
    // This moves s.svg below t.png. Adding u.png while s.svg is selected appends it to 2.qor's
    // charts, giving t, s, u.
    Click(&dialog, "down");
    dialog.AddCharts({"/c/u.png"});
    // A calculation moves with its charts; the chart of the calculation shown can go.
    Select(&dialog, 2);
    // 2.qor moves above 1.qor and keeps its three charts. The remove below drops shown.svg, the
    // only chart of the shown calculation.
    Click(&dialog, "up");
    Select(&dialog, 0, 0);
    Click(&dialog, "remove");
    QCOMPARE(Listed(dialog.NoteRows()),
             (QStringList{": ", "/a/2.qor: /c/t.png, /c/s.svg, /c/u.png", "/a/1.qor: "}));
}

void NoteExportTests::theShownCalculationAndAnAddedFileAreWritten_data()
{
    QTest::addColumn<bool>("pdf");
    // A '?' byte in this column matches any byte in the written file.
    QTest::addColumn<QByteArray>("head"); // the first bytes of the file
    QTest::newRow("PDF") << true << QByteArray("%PDF");
    // A zip whose first entry is the stored "mimetype", as ODF asks.
    QTest::newRow("ODT") << false << QByteArray("PK\3\4").append(QByteArray(26, '?')).append("mimetype");
}

void NoteExportTests::theShownCalculationAndAnAddedFileAreWritten()
{
    QFETCH(bool, pdf);
    QFETCH(QByteArray, head);
    const QString added = WriteExampleFile(kAddedCode, "joint.qor");
    const QString name = pdf ? "note.pdf" : "note.odt";
    const Bytes shown = StoreCalculation(app_->Doc());
    // The stored bytes and stage are taken before the export, to prove below that the export
    // leaves the shown document untouched.
    const int stage = app_->Doc().Stage;
    // Four windows in order: the dialog picks the format and clicks add; the .qor file dialog; the
    // dialog again, now with two rows; the save dialog.
    RunCommand({[&](QWidget* modal) {
                    Check(modal, pdf ? "pdf" : "odt", true);
                    // Clicked from the dialog's own loop: an answer cannot answer a dialog it opens.
                    QTimer::singleShot(0, modal, [modal] { Click(modal, "add"); });
                },
                [&](QWidget* modal) {
                    QCOMPARE(qobject_cast<QFileDialog*>(modal)->nameFilters(), QStringList{"Файлы QOR (*.qor)"});
                    AcceptFileName(modal, added);
                },
                [&](QWidget* modal) {
                    QCOMPARE(Rows(modal).size(), 2);
                    QCOMPARE(Rows(modal)[1], QString("joint.qor"));
                    Press(modal, QDialogButtonBox::Ok);
                },
                [&](QWidget* modal) { AcceptFileName(modal, TempPath(name)); }});
    const QByteArray written = Head(TempPath(name), head.size());
    QCOMPARE(written.size(), head.size());
    // In the ODT row, the 26 '?' bytes skip the fixed fields of the zip local header, whose values
    // may vary. Only the signature and the entry name "mimetype" are compared.
    for (qsizetype i = 0; i < head.size(); ++i)
        QVERIFY(head[i] == '?' || written[i] == head[i]);
    // The page the user looks at stays where it was.
    QCOMPARE(app_->Doc().Stage, stage);
    QVERIFY(StoreCalculation(app_->Doc()) == shown);
}

// Charts of the shown calculation and of an added file end their own sections of the note.
void NoteExportTests::aChartAddedToARowEndsItsSection()
{
    const QString added = WriteExampleFile(kAddedCode, "joint.qor");
    const QString chart = TempPath("study.svg");
    {
        QFile file(chart);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="250"><path d="M0 250 L400 0"/></svg>)");
    }
    const QString note = TempPath("charts.odt");
    RunCommand({[&](QWidget* modal) {
                    Check(modal, "odt", true);
                    QTimer::singleShot(0, modal, [modal] { Click(modal, "add"); });
                },
                [&](QWidget* modal) { AcceptFileName(modal, added); },
                [&](QWidget* modal) {
                    Select(modal, 1);
                    // The chart button is clicked with row 1 (joint.qor) selected, so the chart
                    // belongs to the added file.
                    QTimer::singleShot(0, modal, [modal] { Click(modal, "addChart"); });
                },
                [&](QWidget* modal) {
                    QCOMPARE(qobject_cast<QFileDialog*>(modal)->nameFilters(), QStringList{"Графики (*.svg *.png)"});
                    AcceptFileName(modal, chart);
                },
                [&](QWidget* modal) {
                    QCOMPARE(List(modal)->topLevelItem(1)->child(0)->text(0), QString("study.svg"));
                    SaveScreenshot(*modal, "note_export_charts.png");
                    Press(modal, QDialogButtonBox::Ok);
                },
                [&](QWidget* modal) { AcceptFileName(modal, note); }});
    QFile file(note);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::vector<ZipEntry> package = ReadZip(file.readAll().toStdString());
    const std::string content = ZipContent(package, "content.xml");
    // Searches for the level-1 heading numbered 2, the section of the added file. The caption must
    // come after it for the chart to sit in that section.
    const std::size_t second = content.find("text:outline-level=\"1\">2 ");
    const std::size_t caption = content.find(">Рисунок — study</text:p>");
    QVERIFY(second != std::string::npos && caption != std::string::npos);
    QVERIFY(second < caption);
    const std::string href = "<draw:image xlink:href=\"";
    // The nearest image before the caption is the chart. It must also lie after the second
    // heading, not in the first section.
    const std::size_t image = content.rfind(href + "Pictures/", caption);
    QVERIFY(image != std::string::npos && image > second);
    const std::size_t from = image + href.size();
    const std::string picture = content.substr(from, content.find('"', from) - from);
    // The SVG chart must be stored in the package as a PNG. The entry name is printed if the check
    // fails.
    QVERIFY2(ZipContent(package, picture).starts_with("\x89PNG"), picture.c_str());
}

void NoteExportTests::aChartThatCannotBeReadIsNamedAndNothingWritten()
{
    const QString missing = TempPath("gone.svg");
    const QString note = TempPath("not-written.odt");
    Watchdog().Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Не удалось записать отчет: файл графика «%1» не удалось открыть").arg(missing));
        box->accept();
    });
    // One row: the shown calculation, with a chart that does not exist. The call must fail and
    // leave no file.
    QVERIFY(!ExportNote(app_->View(), {{"", {missing}}}, {}, note, &app_->Frame()));
    VerifyModals();
    QVERIFY(!QFile::exists(note));
}

void NoteExportTests::aFileThatCannotBeOpenedIsNamedAndNothingWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QByteArray whole = [] {
        // A whole calculation file, so the "cut short" row below can keep only its first half.
        const Bytes bytes = StoreCalculation(ExampleDoc(PracticeCode{kAddedCode}));
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }();
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << "поврежден или записан не полностью";
    QTest::newRow("not a calculation") << QByteArray("hello") << "не является файлом расчета QOR";
    QTest::newRow("missing") << QByteArray() << "Не удалось открыть файл";
}

void NoteExportTests::aFileThatCannotBeOpenedIsNamedAndNothingWritten()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString bad = TempPath("bad.qor");
    // Removing any leftover from an earlier row keeps the "missing" row's file truly absent, since
    // empty content writes nothing.
    QFile::remove(bad);
    if (!content.isEmpty()) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString good = WriteExampleFile(kAddedCode, "joint.qor");
    const QString note = TempPath("not-written.pdf");
    Watchdog().Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Экспорт отчета"));
        QVERIFY2(box->text().startsWith(QString("Не удалось открыть расчет из файла «%1»; отчет не записан.").arg(bad)),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
        box->accept();
    });
    // The readable joint.qor comes before the bad file, yet the export still writes nothing. The
    // message must name the bad file.
    QVERIFY(!ExportNote(app_->View(), {{""}, {good}, {bad}}, {}, note, &app_->Frame()));
    VerifyModals();
    QVERIFY(!QFile::exists(note));
}

} // namespace qor::test

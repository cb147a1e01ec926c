#include "note_export_test.h"

#include "fresh_app.h"
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "app/commands.h"
#include "document/calculation_file.h"
#include "report/display_options.h"
#include "support/example_doc.h"
#include "support/scripted_prompts.h"
#include "ui/note_export_dialog.h"
#include "ui/note_export_flow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace qor::test {

namespace {

// The staged sealed case: composing the note walks it to its last stage.
constexpr int kShownCode = 5;
constexpr int kAddedCode = 2;

void Check(QWidget* dialog, const char* name, bool on)
{
    dialog->findChild<QAbstractButton*>(name)->setChecked(on);
}

bool Checked(QWidget* dialog, const char* name)
{
    return dialog->findChild<QAbstractButton*>(name)->isChecked();
}

QLineEdit* Field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(name);
}

QStringList Rows(QWidget* dialog)
{
    QStringList rows;
    const auto* list = dialog->findChild<QListWidget*>("calculations");
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

void Click(QWidget* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(button)->click();
}

QByteArray Head(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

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
    for (auto& answer : answers)
        Watchdog().Expect(std::move(answer));
    QAction* command = app_->Frame().Action(kExportNote);
    QVERIFY(command->isEnabled());
    QCOMPARE(command->text(), QString("Экспорт отчета…"));
    command->trigger();
    VerifyModals();
}

QString NoteExportTests::WriteExampleFile(int code, const QString& name)
{
    ScriptedPrompts prompts;
    const QString path = TempPath(name);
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
                    QVERIFY(Checked(dialog, "through") && Checked(dialog, "spacing") && Checked(dialog, "odt"));
                    QVERIFY(!Checked(dialog, "frame") && !Field(dialog, "designation")->isEnabled());
                    Check(dialog, "bySections", true);
                    Check(dialog, "spacing", false);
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
                    SaveScreenshot(*dialog, "note_export_dialog.png");
                    Press(dialog, QDialogButtonBox::Ok);
                },
                [this](QWidget* modal) { AcceptFileName(modal, TempPath("choices")); }});
    QVERIFY(Head(TempPath("choices.pdf"), 4) == "%PDF"); // the suffix of the format added
    QVERIFY(WrittenSettings().options.Note == kChosen);

    // The next run opens with them.
    RunCommand({[](QWidget* modal) {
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
    NoteExportDialog dialog("Радиатор", {}, TempPath(""), &app_->Frame());
    dialog.AddFiles({"/a/1.qor", "/a/2.qor", "/a/3.qor"});
    auto* list = dialog.findChild<QListWidget*>("calculations");
    // The calculation shown stays first: it can be neither moved nor removed.
    list->setCurrentRow(1);
    QVERIFY(!dialog.findChild<QPushButton*>("up")->isEnabled());
    Click(&dialog, "up");
    list->setCurrentRow(3);
    QVERIFY(!dialog.findChild<QPushButton*>("down")->isEnabled());
    Click(&dialog, "up");
    QCOMPARE(Rows(&dialog), (QStringList{"Текущий расчет: Радиатор", "1.qor", "3.qor", "2.qor"}));
    Click(&dialog, "down");
    list->setCurrentRow(1);
    Click(&dialog, "remove");
    QCOMPARE(dialog.AddedFiles(), (QStringList{"/a/2.qor", "/a/3.qor"}));
}

void NoteExportTests::theShownCalculationAndAnAddedFileAreWritten_data()
{
    QTest::addColumn<bool>("pdf");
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
    const int stage = app_->Doc().Stage;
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
    for (qsizetype i = 0; i < head.size(); ++i)
        QVERIFY(head[i] == '?' || written[i] == head[i]);
    // The page the user looks at stays where it was.
    QCOMPARE(app_->Doc().Stage, stage);
    QVERIFY(StoreCalculation(app_->Doc()) == shown);
}

void NoteExportTests::aFileThatCannotBeOpenedIsNamedAndNothingWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const QByteArray whole = [] {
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
        QVERIFY2(box->text().startsWith(QString("Не удалось открыть расчет из файла \"%1\"; отчет не записан.").arg(bad)),
                 qPrintable(box->text()));
        QVERIFY2(box->text().contains(reason), qPrintable(box->text()));
        box->accept();
    });
    QVERIFY(!ExportNote(app_->View(), {good, bad}, {}, note, &app_->Frame()));
    VerifyModals();
    QVERIFY(!QFile::exists(note));
}

} // namespace qor::test

// The catalogue and the practice-12 sheet, built directly.
#include "dialogs_test.h"

#include "document/CQORDoc.h"
#include "document/archive.h"
#include "document/document_fields.h"
#include "document/practice_registry.h"
#include "materials/material_library.h"
#include "practices/resistance_conversion/pages.h"
#include "support/fake_pictures.h"
#include "support/scripted_prompts.h"
#include "support/shown_texts.h"
#include "support/stand_ins.h"
#include "ui/catalogue_dialog.h"
#include "ui/chart_window_parts.h"
#include "ui/note_export_dialog.h"
#include "ui/options_sheet.h"
#include "ui/input_flow.h"
#include "ui/input_sheet.h"
#include "ui/message_box.h"
#include "ui/qt_translation.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace qor::test {

namespace {

// Finds a NumberEdit among the sheet's descendants by its object name and returns null when none
// has that name, so callers that dereference the result rely on the name existing.
NumberEdit* Edit(QWidget* sheet, const char* number)
{
    return sheet->findChild<NumberEdit*>(number);
}

} // namespace

// Runs once before all tests: it makes the fixture's temporary folder the working folder and
// creates the watchdog that answers modal dialogs.
void DialogTests::initTestCase()
{
    SetUpCase();
}

void DialogTests::cleanupTestCase()
{
    TearDownCase();
}

// After every test, fails it if an unexpected modal came or an expected one never did, then clears
// the watchdog so the next test starts empty.
void DialogTests::cleanup()
{
    CheckModalsAfterTest();
}

// With examples on, the sheet ignores the given input: the row named "example is a star" passes
// kind 1 but expects page 0 and R1 of 100.
void DialogTests::sheetOpensOnThePageOfTheConversionKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("examples");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r12");
    QTest::newRow("star") << 0 << false << 0 << "1.5" << "7";
    QTest::newRow("triangle") << 1 << false << 1 << "1.5" << "7";
    QTest::newRow("example is a star") << 1 << true << 0 << "100" << "0";
}

void DialogTests::sheetOpensOnThePageOfTheConversionKind()
{
    QFETCH(int, kind);
    QFETCH(bool, examples);
    FakePictures pictures;
    // The brace list fills the input in declaration order; the expectations show the fourth value
    // (1.5) in the edit named 1175 and the first (7) in the one named 1229.
    ResistanceConversionSheet sheet({7, 8, 9, 1.5, 2, 3, kind}, examples, pictures);
    QCOMPARE(sheet.windowTitle(), QString("Практика 12. Ввод исходных данных"));
    QTEST(sheet.CurrentPage(), "firstPage");
    QTEST(Edit(&sheet, "1175")->text(), "r1");
    QTEST(Edit(&sheet, "1229")->text(), "r12");
    QCOMPARE(sheet.Page(0)->Caption(), QString("Звезда → Треугольник"));
    QCOMPARE(sheet.Page(1)->Caption(), QString("Треугольник → Звезда"));
    // These edits belong to either page, and all must exist as children whichever page is current.
    for (const char* number : {"1227", "1228", "1230", "1231"})
        QVERIFY2(Edit(&sheet, number), number);
}

// In every row the expected kind equals the page current at OK, never the kind the sheet was built
// with.
void DialogTests::pageCurrentAtOkDecidesTheDirection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pageAtOk");
    QTest::addColumn<int>("expected");
    QTest::newRow("star kept") << 0 << 0 << 0;
    QTest::newRow("triangle kept") << 1 << 1 << 1;
    QTest::newRow("to the triangle") << 0 << 1 << 1;
    QTest::newRow("to the star") << 1 << 0 << 0;
}

void DialogTests::pageCurrentAtOkDecidesTheDirection()
{
    QFETCH(int, kind);
    QFETCH(int, pageAtOk);
    FakePictures pictures;
    ResistanceConversionInput input{175, 350, 700, 100, 50, 200, kind};
    ResistanceConversionSheet sheet(input, false, pictures);
    sheet.show();
    sheet.SetCurrentPage(pageAtOk);
    Edit(&sheet, "1230")->setText("351");
    // With valid numbers no message box opens, so OK accepts at once and no watchdog answer is
    // queued.
    Press(&sheet, QDialogButtonBox::Ok);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // Apply writes the sheet back into input: R23 takes the edited 351, while R1 keeps the 100 it
    // was built with, so untouched fields pass through unchanged.
    sheet.Apply(input);
    QTEST(input.ConversionKind, "expected");
    QCOMPARE(input.R23, 351.0);
    QCOMPARE(input.R1, 100.0);
}

void DialogTests::aTextThatIsNotANumberKeepsTheUserOnThePage()
{
    FakePictures pictures;
    ResistanceConversionSheet sheet({}, false, pictures);
    sheet.show();
    NumberEdit* r2 = Edit(&sheet, "1227");
    // The unit after the digits stops the text parsing as a number.
    r2->setText("12 Ом");
    QString shown;
    // Queued before OK is pressed; the watchdog's timer finds the message box inside its modal
    // loop and runs this answer there.
    Watchdog().Expect([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        // The short message leaves the whole title of the sheet readable.
        QCOMPARE(box->windowTitle(), sheet.windowTitle());
        QVERIFY(box->width() >= box->fontMetrics().horizontalAdvance(box->windowTitle()) + kTitleBarRoom);
        Press(box, QDialogButtonBox::Ok);
    });
    Press(&sheet, QDialogButtonBox::Ok);
    QCOMPARE(shown, QString("В поле «R2» должно быть число."));
    QVERIFY(sheet.isVisible());
    QCOMPARE(r2->text(), QString("12 Ом")); // nothing typed is lost

    // Nor can the page be left for the other one.
    Watchdog().Expect([](QWidget* box) { Press(box, QDialogButtonBox::Ok); });
    // Leaving the page with an invalid field brings a modal, which the queued answer dismisses,
    // and page 0 stays current.
    sheet.SetCurrentPage(1);
    QCOMPARE(sheet.CurrentPage(), 0);

    // A number outside its field's domain, on the page that takes part, is refused too.
    r2->setText("12,5");
    Watchdog().Expect([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        Press(box, QDialogButtonBox::Ok);
    });
    Press(&sheet, QDialogButtonBox::Ok);
    QCOMPARE(shown, QString("В поле «R1» должно быть число больше нуля."));
    QVERIFY(sheet.isVisible());

    // The triangle page keeps its zeros: it is not the conversion made.
    Edit(&sheet, "1175")->setText("100");
    // Exponent notation is accepted: the OK below succeeds with no box.
    Edit(&sheet, "1228")->setText("1e3");
    Press(&sheet, QDialogButtonBox::Ok);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    ResistanceConversionInput input;
    sheet.Apply(input);
    // The comma-typed text reaches the input as 12.5.
    QCOMPARE(input.R2, 12.5);
    // All three queued answers were used and no other modal came.
    VerifyModals();
}

void DialogTests::catalogueListsTheSectionsAndMarksTheCurrentPage_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("general");
    QTest::addColumn<bool>("schematic");
    QTest::newRow("general") << 0 << true << false;
    QTest::newRow("schematic") << 1 << false << true;
}

void DialogTests::catalogueListsTheSectionsAndMarksTheCurrentPage()
{
    // The second argument true is expected back from LoadExamples, the box named 1076.
    CatalogueDialog catalogue(0, true);
    QCOMPARE(catalogue.windowTitle(), QString("Новый расчет"));
    // Twelve general entries and one schematic entry, so row 11 is the last general entry.
    QCOMPARE(catalogue.General()->List()->count(), 12);
    QCOMPARE(catalogue.Schematic()->List()->count(), 1);
    QCOMPARE(catalogue.General()->List()->item(11)->text(), QString("12 - Преобразование тепловых сопротивлений."));
    QCOMPARE(catalogue.General()->findChild<QCheckBox*>("1076")->text(), QString("Загружать примеры"));
    QVERIFY(catalogue.General()->LoadExamples());
    // Each entry shows its own example picture.
    catalogue.General()->List()->setCurrentRow(11);
    QCOMPARE(catalogue.General()->Selected(), 11);
    // Selecting row 11 switches the example to the resource 399.bmp; the isNull check is needed
    // because two null images would also compare equal.
    QCOMPARE(catalogue.General()->Example()->Picture(), QImage(":/bitmaps/399.bmp"));
    QVERIFY(!catalogue.General()->Example()->Picture().isNull());

    QFETCH(int, tab);
    catalogue.show();
    // The tab current at OK decides which of GeneralChosen and SchematicChosen is true; each row
    // expects exactly one of them.
    catalogue.Tabs()->setCurrentIndex(tab);
    Press(&catalogue, QDialogButtonBox::Ok);
    QTEST(catalogue.GeneralChosen(), "general");
    QTEST(catalogue.SchematicChosen(), "schematic");
}

void DialogTests::catalogueOpensAtTheCurrentCalculation_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("generalRow");
    QTest::addColumn<int>("schematicRow");
    QTest::newRow("first") << 0 << 0 << 0 << 0;
    QTest::newRow("radiator") << 10 << 0 << 10 << 0;
    // Code 100 opens the schematic tab at its row 0, while the general list stays at row 0.
    QTest::newRow("capacitors") << 100 << 1 << 0 << 0;
}

void DialogTests::catalogueOpensAtTheCurrentCalculation()
{
    QFETCH(int, code);
    CatalogueDialog catalogue(code, false);
    QTEST(catalogue.Tabs()->currentIndex(), "tab");
    QTEST(catalogue.General()->Selected(), "generalRow");
    QTEST(catalogue.Schematic()->Selected(), "schematicRow");
    // StandInOf must find nothing in any text the window shows, and the failing text is printed.
    for (const QString& text : ShownTexts(catalogue))
        QVERIFY2(StandInOf(text.toStdString()).empty(), qPrintable(text));
}

// Each button but OK and Cancel (Enter and Esc) has its underlined letter, none twice in a window.
void DialogTests::buttonsHaveTheirOwnMnemonics()
{
    QWidget chartWindow;
    // Empty callbacks are enough to create the chart buttons without acting on presses.
    MakeChartButtons(chartWindow, [] {}, [] {}, [] {});
    NoteExportDialog note(QStringLiteral("1 - Теплоотдача"), RememberedNote{}, QDir::tempPath());
    OptionsSheet options{DisplayOptions{}};
    // Each window is checked on its own, so a letter may recur across windows but not within one.
    for (QWidget* window : std::initializer_list<QWidget*>{&chartWindow, &note, options.ColourPage()}) {
        QList<QChar> letters;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const QString text = button->text();
            if (text == "OK" || text == "Отмена")
                continue;
            const qsizetype amp = text.indexOf('&');
            // A button needs an ampersand with at least one character after it; that letter is
            // lower-cased so upper and lower case count as the same letter.
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            const QChar letter = text.at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters << letter;
        }
        // Each window must have at least one such button, so an empty search cannot pass.
        QVERIFY(!letters.isEmpty());
    }
}

// A label gives a field's symbol with its subscripts, where the name once spelt it out flat.
void DialogTests::aFieldsLabelWritesItsSymbolWithSubscripts()
{
    // The fifth FieldInfo value writes the symbol with _ before each subscript. In the label, it
    // replaces what follows " - " in the name, so "(t_р)_доп" becomes
    // (t<sub>р</sub>)<sub>доп</sub>. A name without " - " and unlike the symbol stays as it is.
    const struct {
        FieldInfo field;
        const char* label;
    } cases[] = {
        {{"Допустимая температура перехода - (tр)доп", "°C", Domain::Temperature, "tp_allowed", "(t_р)_доп"},
         "Допустимая температура перехода (t<sub>р</sub>)<sub>доп</sub>"},
        {{"Температура воздуха в блоке - tс", "°C", Domain::Temperature, "tc", "t_с"},
         "Температура воздуха в блоке t<sub>с</sub>"},
        {{"Δt_к", "°C", Domain::Positive, "dt_k", "Δt_к"}, "Δt<sub>к</sub>"},
        {{"Температура среды", "°C", Domain::Temperature, "tc", "t_с"}, "Температура среды"},
    };
    // The NumberEdit is built with object name "1" only to read its Label; the expected text is
    // decoded from UTF-8 because it holds Cyrillic letters and Δ.
    for (const auto& c : cases)
        QCOMPARE(NumberEdit("1", c.field).Label(), QString::fromUtf8(c.label));
}

void DialogTests::entryHeightFollowsTheWrappedText_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atMinimum");
    QTest::newRow("short") << 400 << "1 - Теплоотдача плоской поверхности." << true;
    QTest::newRow("long and narrow") << 140
                                     << "8 - Расчет температуры нагретой зоны, корпуса и воздуха выходящего из "
                                        "радиоэлектронного аппарата при его общей принудительной вентиляции."
                                     << false;
}

void DialogTests::entryHeightFollowsTheWrappedText()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(bool, atMinimum);
    const QFontMetrics metrics(QApplication::font());
    // The expected height is Qt's word-wrap height in a rect 36 pixels narrower than the entry,
    // plus 4, with 36 as the floor. The tall 100000 rect never limits it. The short row expects
    // exactly 36.
    const int height = CVListBoxDelegate::EntryHeight(metrics, width, text);
    const int wrapped = metrics.boundingRect(QRect(0, 0, width - 36, 100000), Qt::TextWordWrap, text).height();
    QCOMPARE(height, atMinimum ? 36 : wrapped + 4);
    QVERIFY(height >= 36);
}

// Every catalogue entry opens its pages; OK on the example data hands back the example as it
// was, byte for byte in the calculation's file block.
void DialogTests::everyCatalogueEntryOpensPagesThatKeepTheExample()
{
    ScriptedPrompts prompts;
    EnsureMaterialLibraries(CQORDoc().WorkDir, prompts); // the pages list the libraries' materials
    // A fresh document for each registry entry, so no practice's values leak into the next.
    for (const PracticeEntry& practice : PracticeRegistry()) {
        CQORDoc doc;
        doc.PracticeType = practice.code;
        // The sheets open on the practice's example data.
        doc.LoadExamples = 1;
        FakePictures pictures;
        // Pressed from the event loop, so that a message OK may bring is seen as unexpected.
        Watchdog().Expect([](QWidget* sheet) {
            for (const QString& text : test::ShownTexts(*sheet))
                QVERIFY2(test::StandInOf(text.toStdString()).empty(), qPrintable(text));
            QTimer::singleShot(0, sheet, [sheet] { Press(sheet, QDialogButtonBox::Ok); });
        });
        InputContext context{doc, pictures, nullptr};
        RunInputFlow(context);
        VerifyModals();
        // The flow must leave the chosen calculation unchanged.
        QCOMPARE(doc.PracticeType, practice.code);

        // The reference is a fresh document loaded directly with the example. Both documents are
        // serialized by the practice's own storeBlock and compared as raw bytes, so any value the
        // pages round or alter fails the check, naming the catalogue entry.
        CQORDoc example;
        practice.loadExample(example);
        ArchiveWriter taken, expected;
        practice.storeBlock(doc, taken);
        practice.storeBlock(example, expected);
        QVERIFY2(taken.Data() == expected.Data(), practice.catalogueText);
    }
}

void DialogTests::aValueAboveItsBoundIsRefusedAndTheBoundTaken_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("choice"); // a radio button pressed first, if any
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    // Builds the expected message from the field's name and rule, so each row states only its rule
    // text.
    const auto row = [](const char* name, int code, const char* edit, const char* choice, const char* above,
                        const char* bound, const char* field, const char* rule) {
        QTest::newRow(name) << code << edit << choice << above << bound << QString::fromUtf8(field)
                            << QString::fromUtf8("В поле «%1» должно быть %2.").arg(QString::fromUtf8(field),
                                                                                  QString::fromUtf8(rule));
    };
    // The no-break spaces group thousands in the bound as the message shows it.
    row("chassis area", 8, "1137", "", "100000001", "100000000", "Площадь шасси",
        "число больше нуля и не больше 100\u00a0000\u00a0000 мм²");
    // The comma decimal makes this 100000.5, just above the bound.
    row("surface height", 0, "1024", "", "100000,5", "100000", "H", "число больше нуля и не больше 100\u00a0000 мм");
    row("surface temperature", 0, "1025", "", "2000.5", "2000", "Температура (°C)",
        "число выше абсолютного нуля (-273.15 °C) и не выше 2000 °C");
    // The bound is typed in exponent form and compared by value at the end.
    row("mass", 9, "1175", "", "1000000001", "1e9", "Масса тела",
        "число больше нуля и не больше 1\u00a0000\u00a0000\u00a0000 г");
    row("power", 7, "1123", "", "10000000.1", "10000000", "Мощность внутренних источников",
        "число больше нуля и не больше 10\u00a0000\u00a0000 Вт");
    // Here the value lies below the lower end of a range, and the message reports the whole range.
    row("temperature difference", 2, "1063", "", "-2001", "-2000", "Разность температур", "число от -2000 до 2000 °C");
    row("diameter of a body", 1, "1041", "", "100001", "100000", "Диаметр/площадь 1 тела",
        "число больше нуля и не больше 100\u00a0000 мм");
    // Clicking the radio button named 1031 first switches the same edit to an area, which raises
    // its bound from 100 000 mm to 100 000 000 mm².
    row("area of a body", 1, "1041", "1031", "100000001", "100000000", "Диаметр/площадь 1 тела",
        "число больше нуля и не больше 100\u00a0000\u00a0000 мм²");
    // This bound is in m², so 100.5 is already beyond it.
    row("contact area", 10, "1201", "", "100.5", "100", "Площадь контактирования элемента с радиатором - Аи",
        "число больше нуля и не больше 100 м²");
}

// The input pages refuse a value above its field's bound with the usual message and keep the
// user on the page; the bound itself goes into the calculation.
void DialogTests::aValueAboveItsBoundIsRefusedAndTheBoundTaken()
{
    QFETCH(int, code);
    QFETCH(QString, edit);
    QFETCH(QString, choice);
    QFETCH(QString, above);
    QFETCH(QString, bound);
    QFETCH(QString, field);
    QFETCH(QString, message);
    ScriptedPrompts prompts;
    EnsureMaterialLibraries(CQORDoc().WorkDir, prompts); // the pages list the libraries' materials
    CQORDoc doc;
    doc.PracticeType = PracticeCode{code};
    doc.LoadExamples = 1;
    FakePictures pictures;
    // Clicks the optional choice, types into the edit, then posts OK through a zero timer so the
    // answer returns before the sheet checks its fields.
    const auto typeAndPressOk = [&](QWidget* sheet, const QString& text) {
        if (!choice.isEmpty())
            sheet->findChild<QAbstractButton*>(choice)->click();
        Edit(sheet, qPrintable(edit))->setText(text);
        QTimer::singleShot(0, sheet, [sheet] { Press(sheet, QDialogButtonBox::Ok); });
    };
    QString shown;
    // The answers run in the order the dialogs come: the sheet with the value above its bound, the
    // refusal box, then the sheet again once the box closes, where the bound is typed and
    // accepted.
    Watchdog().Expect([&](QWidget* sheet) { typeAndPressOk(sheet, above); });
    Watchdog().Expect([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        Press(box, QDialogButtonBox::Ok);
    });
    Watchdog().Expect([&](QWidget* sheet) {
        QCOMPARE(Edit(sheet, qPrintable(edit))->text(), above); // nothing typed is lost
        typeAndPressOk(sheet, bound);
    });
    InputContext context{doc, pictures, nullptr};
    RunInputFlow(context);
    VerifyModals();
    QCOMPARE(shown, message);
    // CodeNumber turns the PracticeCode back into an int, to check the flow kept the chosen
    // calculation.
    QCOMPARE(CodeNumber(doc.PracticeType), code);
    // Looks up the document field named as the row's field text. Its value must equal the bound
    // read as a double, so "1e9" and 1000000000 compare equal.
    const std::vector<DocumentField> fields = DocumentFieldsOf(PracticeCode{code});
    const auto taken = std::ranges::find(fields, field.toStdString(), [](const DocumentField& f) { return std::string(f.info.name); });
    QVERIFY(taken != fields.end());
    QCOMPARE(taken->value(doc), bound.toDouble());
}

// Qt's own dialogs and buttons take Qt's Russian translation, which the program installs.
void DialogTests::standardDialogsSpeakRussian()
{
    // Fails at once if the translation of Qt's own texts cannot be installed.
    QVERIFY2(InstallQtTranslation(*QCoreApplication::instance()), "Qt's Russian translation is not installed");
    QColorDialog colour;
    QCOMPARE(colour.windowTitle(), QString("Выбор цвета"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
    // Dates and numbers the dialogs write (the file dialog's dates and sizes, say).
    const QLocale before;
    UseRussianLocale();
    // Short dates come out with dots between the parts, and 1234.5 as 1 234,5 with a no-break
    // space and a comma.
    QCOMPARE(QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat), QString("01.03.2024"));
    QCOMPARE(QLocale().toString(1234.5), QString("1\u00a0234,5"));
    QLocale::setDefault(before);
    // The other tests see Qt's own texts, as before.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace qor::test

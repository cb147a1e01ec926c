// The library editor, the library list of input pages and the reference-table dialogs on
// the offscreen platform.
#include "document/file_io.h"
#include "document/questions.h"
#include "materials/material_library.h"
#include "practices/pipe_flow/bend_question.h"
#include "practices/radiator/questions.h"
#include "reference/property_tables.h"
#include "support/scripted_prompts.h"
#include "support/shown_texts.h"
#include "support/stand_ins.h"
#include "ui/CEditLib.h"
#include "ui/material_list.h"
#include "ui/message_box_prompts.h"
#include "ui/prompt_dialogs.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace qor {

namespace {

// Acts on the next modal dialog as soon as it is shown.
void OnNextModal(std::function<void(QWidget*)> act, int triesLeft = 200)
{
    // Each try waits 10 ms, so with 200 tries a modal has about two seconds to appear. The helper
    // must be armed before the call that opens the dialog, because that call blocks in the
    // dialog's own event loop and the timer then fires inside it.
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            // The action may close or delete the dialog. QPointer turns null on deletion, so the
            // checks below never touch a freed widget.
            QPointer<QWidget> guard(modal);
            act(modal);
            // A check that failed before the dialog was closed must not leave the test waiting.
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard)
                guard->close();
        } else if (triesLeft > 0) {
            // Each retry schedules a fresh single-shot timer with one fewer try left and moves the
            // action along.
            OnNextModal(std::move(act), triesLeft - 1);
        }
    });
}

// Expects a QMessageBox titled "Предупреждение". It copies the box text into `question` when one
// is given, then clicks the requested standard button. A failed QVERIFY or QCOMPARE only returns
// from the lambda, and OnNextModal then closes the box.
void AnswerQuestion(QMessageBox::StandardButton answer, QString* question = nullptr)
{
    OnNextModal([answer, question](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Предупреждение"));
        if (question)
            *question = box->text();
        // Clicking the button ends the box's modal loop, so the blocking call in the test returns.
        box->button(answer)->click();
    });
}

// Fills the record dialog and presses OK.
void EnterRecord(const QString& name, const QString& value)
{
    // The record dialog is recognised by its object name "308". Fields 1021 and 1066 take the name
    // and the value.
    OnNextModal([name, value](QWidget* modal) {
        QCOMPARE(modal->objectName(), QStringLiteral("308"));
        modal->findChild<QLineEdit*>(QStringLiteral("1021"))->setText(name);
        modal->findChild<QLineEdit*>(QStringLiteral("1066"))->setText(value);
        // In these dialogs the button named "1" confirms, as the edits show when the dialog is
        // accepted. The button named "2" discards them; see the cancelled edit test.
        modal->findChild<QPushButton*>(QStringLiteral("1"))->click();
    });
}

// Finds the QLabel child by object name, read as Latin-1, and returns its text.
QString Text(const QWidget& parent, const char* id)
{
    return parent.findChild<QLabel*>(QString::fromLatin1(id))->text();
}

} // namespace

// QtTest runs every private slot as one test case, calling init before each one.
class MaterialsUiTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning a new QTemporaryDir destroys the previous test's directory and its files, so
        // every test starts from freshly written libraries.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // The working directory follows the temporary directory, which keeps paths built from the
        // current directory inside it.
        QDir::setCurrent(dir_->path());
        EnsureMaterialLibraries(Path(), prompts_);
        // Whatever EnsureMaterialLibraries showed is dropped here. Checks such as
        // prompts_.shown.empty() then see only what the test itself caused.
        prompts_.shown.clear();
    }

    void editorShowsTheLibrary()
    {
        // The conductivity library as written by init holds 42 records. Label 1191 shows that
        // count, 1192 the file name, and 1190 the quantity.
        CEditLib editor(MaterialLibraryKind::Conductivity, dir_->path(), prompts_);
        QCOMPARE(editor.windowTitle(), QStringLiteral("Редактор материалов"));
        const auto* list = editor.findChild<QListWidget*>(QStringLiteral("1189"));
        QCOMPARE(list->count(), 42);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->item(41)->text(), QStringLiteral("БРМц5"));
        // Row 0 is current on opening, so label 1066 shows the first record's value.
        QCOMPARE(Text(editor, "1066"), QStringLiteral("230"));
        QCOMPARE(Text(editor, "1190"), QStringLiteral("Коэффициент теплопроводности"));
        QCOMPARE(Text(editor, "1191"), QStringLiteral("42"));
        QCOMPARE(Text(editor, "1192"), QStringLiteral("KoifTep.mat"));
        QCOMPARE(editor.findChild<QToolButton*>(QStringLiteral("1187"))->toolTip(),
                 QStringLiteral("Заменить материалы из другой библиотеки"));
        // Changing the row alone updates label 1066: row 8 shows 52.3.
        editor.findChild<QListWidget*>(QStringLiteral("1189"))->setCurrentRow(8);
        QCOMPARE(Text(editor, "1066"), QStringLiteral("52.3"));
    }

    void addingCopperAndSavingGives43Records()
    {
        CEditLib editor(MaterialLibraryKind::Conductivity, dir_->path(), prompts_);
        editor.show();
        // Armed before the click on 1184, since the add dialog blocks until it is closed.
        EnterRecord(QStringLiteral("Медь"), QStringLiteral("390"));
        editor.findChild<QToolButton*>(QStringLiteral("1184"))->click();
        // The new record is appended. The count goes from 42 to 43 and row 42, the last one,
        // becomes current.
        QCOMPARE(Text(editor, "1066"), QStringLiteral("390"));
        QCOMPARE(Text(editor, "1191"), QStringLiteral("43"));
        QCOMPARE(editor.findChild<QListWidget*>(QStringLiteral("1189"))->currentRow(), 42);

        QString question;
        // The save on 1020 first asks this question. Answering Yes writes the file.
        AnswerQuestion(QMessageBox::Yes, &question);
        editor.findChild<QToolButton*>(QStringLiteral("1020"))->click();
        QCOMPARE(question, QStringLiteral("Сохранить текущую библиотеку ?"));
        // Reading the file back proves the save happened: 43 records, the last being Медь with
        // 390.
        const LibraryReadResult read = ReadMaterialLibrary(LibraryFile(MaterialLibraryKind::Conductivity), MaterialLibraryKind::Conductivity);
        QCOMPARE(read.library.records.size(), std::size_t{43});
        QVERIFY((read.library.records.back() == MaterialRecord{"Медь", 390}));
        // An empty list means no notice, such as a read or write error, went through prompts_.
        QVERIFY(prompts_.shown.empty());
    }

    void cancelledEditAndRefusedDeleteChangeNothing()
    {
        CEditLib editor(MaterialLibraryKind::SpecificHeat, dir_->path(), prompts_);
        editor.show();
        // The edit dialog opens prefilled with the current record, Платина in row 0. The typed
        // name "другое" must be discarded by button "2".
        OnNextModal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Редактировать текущий материал"));
            QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("1021"))->text(), QStringLiteral("Платина"));
            modal->findChild<QLineEdit*>(QStringLiteral("1021"))->setText(QStringLiteral("другое"));
            modal->findChild<QPushButton*>(QStringLiteral("2"))->click();
        });
        editor.findChild<QToolButton*>(QStringLiteral("1017"))->click();
        // The delete on 1185 asks first. Answering No keeps all 12 records.
        AnswerQuestion(QMessageBox::No);
        editor.findChild<QToolButton*>(QStringLiteral("1185"))->click();
        // Checks the model behind the window through Editor(), not only the labels.
        QCOMPARE(editor.Editor().Count(), 12);
        QCOMPARE(editor.Editor().Library().records[0].name, std::string("Платина"));
    }

    void deletingTheLastRecordSelectsThePreviousOne()
    {
        CEditLib editor(MaterialLibraryKind::SpecificHeat, dir_->path(), prompts_);
        editor.show();
        // Row 11 is the last of the 12 specific heat records.
        editor.findChild<QListWidget*>(QStringLiteral("1189"))->setCurrentRow(11);
        AnswerQuestion(QMessageBox::Yes);
        editor.findChild<QToolButton*>(QStringLiteral("1185"))->click();
        // After the delete, 11 records remain. Selection moves back to row 10, the new last row,
        // whose value is 0.57.
        QCOMPARE(Text(editor, "1191"), QStringLiteral("11"));
        QCOMPARE(editor.findChild<QListWidget*>(QStringLiteral("1189"))->currentRow(), 10);
        QCOMPARE(Text(editor, "1066"), QStringLiteral("0.57"));
    }

    void closingAfterAMergeAsksToSave_data()
    {
        // answer is the button clicked on the close question. stillOpen is whether the editor
        // stays visible, and fileChanged is whether the conductivity file's bytes differ
        // afterwards.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<bool>("fileChanged");
        // Yes saves and closes, No closes without saving, and Cancel keeps the editor open and
        // saves nothing.
        QTest::newRow("Да") << int(QMessageBox::Yes) << false << true;
        QTest::newRow("Нет") << int(QMessageBox::No) << false << false;
        QTest::newRow("Отмена") << int(QMessageBox::Cancel) << true << false;
    }

    void closingAfterAMergeAsksToSave()
    {
        QFETCH(int, answer);
        // The bytes are captured before the editor exists. The inner block destroys the editor
        // before they are read again.
        const Bytes before = ReadFileBytes(LibraryFile(MaterialLibraryKind::Conductivity)).value();
        {
            CEditLib editor(MaterialLibraryKind::Conductivity, dir_->path(), prompts_);
            editor.show();
            const QString source = QString::fromStdString(LibraryFile(MaterialLibraryKind::Emissivity).string());
            // The chooser returns the emissivity library's path, so no file dialog opens.
            editor.SetFileChooser([source](QWidget*) { return source; });
            // The merge on 1186 asks a question first; Yes lets it proceed.
            AnswerQuestion(QMessageBox::Yes);
            editor.findChild<QToolButton*>(QStringLiteral("1186"))->click();
            // Merged records join the 42 conductivity records, giving 88. Label 1190 keeps the
            // conductivity quantity, and row 42, the first merged record with 0.05, becomes
            // current.
            QCOMPARE(Text(editor, "1191"), QStringLiteral("88"));
            QCOMPARE(Text(editor, "1190"), QStringLiteral("Коэффициент теплопроводности"));
            QCOMPARE(editor.findChild<QListWidget*>(QStringLiteral("1189"))->currentRow(), 42);
            QCOMPARE(Text(editor, "1066"), QStringLiteral("0.05"));
            QVERIFY(editor.Changed());
            Screenshot(editor);
            QStringList asked;
            // Button texts are sorted and then the message is put in front. This makes the
            // comparison independent of the order the platform lays the buttons out in.
            OnNextModal([answer, &asked](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                for (QAbstractButton* button : box->buttons())
                    asked << button->text();
                asked.sort();
                asked.prepend(box->text());
                box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
            });
            // Button "1" closes the editor. Because Changed() is true it asks to save the file it
            // opened, by name.
            editor.findChild<QPushButton*>(QStringLiteral("1"))->click();
            QCOMPARE(asked, (QStringList{"Сохранить изменения в файле «KoifTep.mat»?", "Да", "Нет", "Отмена"}));
            QTEST(editor.isVisible(), "stillOpen");
        }
        // Read after the block, so the editor's destruction cannot write anything later.
        const Bytes after = ReadFileBytes(LibraryFile(MaterialLibraryKind::Conductivity)).value();
        QTEST(after != before, "fileChanged");
        QVERIFY(prompts_.shown.empty());
    }

    void closingWithoutEditsAsksNothing()
    {
        CEditLib editor(MaterialLibraryKind::Emissivity, dir_->path(), prompts_);
        editor.show();
        // Only the selection changes, which must not count as an edit.
        editor.findChild<QListWidget*>(QStringLiteral("1189"))->setCurrentRow(3);
        // No answer is armed, so this close can only finish because no question appears.
        editor.findChild<QPushButton*>(QStringLiteral("1"))->click();
        QVERIFY(!editor.isVisible());
        QVERIFY(!editor.Changed());
    }

    void aDamagedMergeSourceIsReportedAndChangesNothing()
    {
        const QString damaged = dir_->filePath(QStringLiteral("damaged.mat"));
        // QVERIFY(!…) expects the write to report no error. The bytes are not a readable library.
        QVERIFY(!WriteFileAtomically(damaged.toStdString(), Bytes{0x04, 'Q', 'O', 'R', '4', 0x09}));
        CEditLib editor(MaterialLibraryKind::SpecificHeat, dir_->path(), prompts_);
        editor.show();
        editor.SetFileChooser([damaged](QWidget*) { return damaged; });
        // The question before the load from 1187, whose tooltip speaks of replacing materials from
        // another library, is answered Yes. The unreadable source then yields one notice through
        // prompts_.
        AnswerQuestion(QMessageBox::Yes);
        editor.findChild<QToolButton*>(QStringLiteral("1187"))->click();
        // The library keeps its 12 records when the source cannot be read.
        QCOMPARE(Text(editor, "1191"), QStringLiteral("12"));
        QCOMPARE(prompts_.shown.size(), std::size_t{1});
    }

    void aDamagedLibraryIsReplacedOnlyWhenTheUserAgrees()
    {
        const std::filesystem::path file = LibraryFile(MaterialLibraryKind::SpecificHeat);
        const Bytes damaged{0x04, 'Q', 'O', 'R', '4', 0x09};
        // Overwrites the specific heat library itself with the unreadable bytes.
        QVERIFY(!WriteFileAtomically(file, damaged));
        CEditLib editor(MaterialLibraryKind::SpecificHeat, dir_->path(), prompts_);
        editor.show();
        QString asked;
        // The save question names the damaged file and its .bak copy. No must leave the file's
        // bytes exactly as they were.
        AnswerQuestion(QMessageBox::No, &asked);
        editor.findChild<QToolButton*>(QStringLiteral("1020"))->click();
        QVERIFY(asked.contains(QStringLiteral("UdelTepl.mat поврежден")));
        QVERIFY(asked.contains(QStringLiteral("UdelTepl.mat.bak")));
        QCOMPARE(ReadFileBytes(file).value(), damaged);

        // With Yes, the damaged bytes move to the .bak file and a readable library is written in
        // the file's place.
        AnswerQuestion(QMessageBox::Yes);
        editor.findChild<QToolButton*>(QStringLiteral("1020"))->click();
        QCOMPARE(ReadFileBytes(file.string() + ".bak").value(), damaged);
        QCOMPARE(ReadMaterialLibrary(file, MaterialLibraryKind::SpecificHeat).status, LibraryReadStatus::Ok);
    }

    void recordDialogRefusesAWordAsValue()
    {
        // Arguments are the title, the proposed name, an initial value of 0, and the value field
        // of the kind, which sets the check applied to the value.
        CAddRemove dialog(QStringLiteral("Добавить новый материал"), QStringLiteral("Наименование нового материала"), 0,
                          MaterialValueField(MaterialLibraryKind::Conductivity));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Добавить новый материал"));
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("1066"))->text(), QStringLiteral("0"));
        dialog.findChild<QLineEdit*>(QStringLiteral("1066"))->setText(QStringLiteral("много"));
        // Armed before the OK click, because the refusal box blocks inside that click.
        OnNextModal([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Введите число."));
            box->accept();
        });
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("1"))->click();
        // A result of 0 is QDialog::Rejected's value. The dialog was neither accepted nor closed
        // by the refusal.
        QCOMPARE(dialog.result(), 0);
        QVERIFY(dialog.isVisible());
    }

    void recordDialogRefusesAValueOutsideTheField_data()
    {
        // An empty refusal marks a value the dialog must accept.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const int conductivity = int(MaterialLibraryKind::Conductivity);
        // The conductivity range is above zero and at most 2500, so -5 and 3000 are refused and
        // 390 passes.
        QTest::newRow("теплопроводность -5") << conductivity << "Медь" << "-5"
                                             << "В поле «Коэффициент теплопроводности» должно быть число больше нуля и не "
                                                "больше 2500 Вт/(м·К).";
        QTest::newRow("теплопроводность 390") << conductivity << "Медь" << "390" << QString();
        QTest::newRow("теплопроводность 3000") << conductivity << "Медь" << "3000"
                                               << "В поле «Коэффициент теплопроводности» должно быть число больше нуля "
                                                  "и не больше 2500 Вт/(м·К).";
        // A name made only of spaces is refused as no name at all, even with a valid value.
        QTest::newRow("без наименования") << conductivity << "  " << "390" << "Введите наименование материала.";
        QTest::newRow("изолятор 0") << int(MaterialLibraryKind::InsulatorConductivity) << "Слюда" << "0"
                                    << "В поле «Коэффициент теплопроводности изоляционного материала» должно быть "
                                       "число больше нуля и не больше 2500 Вт/(м·К).";
        // "1,5" draws the range refusal, not "Введите число.", so the comma is read as the decimal
        // point: 1.5 exceeds 1, while 1 itself passes.
        QTest::newRow("степень черноты 1,5")
            << int(MaterialLibraryKind::Emissivity) << "Сажа" << "1,5"
            << QStringLiteral("В поле «Степень черноты тела» должно быть число больше нуля и не больше единицы.");
        QTest::newRow("степень черноты 1") << int(MaterialLibraryKind::Emissivity) << "Сажа" << "1" << QString();
        // Specific heat must be above zero and at most 5, so both 0 and 7 are refused.
        QTest::newRow("теплоемкость 0") << int(MaterialLibraryKind::SpecificHeat) << "Вода" << "0"
                                        << "В поле «Удельная теплоемкость» должно быть число больше нуля и не больше 5 "
                                           "кал/(г·град).";
        QTest::newRow("теплоемкость 7") << int(MaterialLibraryKind::SpecificHeat) << "Вода" << "7"
                                        << "В поле «Удельная теплоемкость» должно быть число больше нуля и не больше 5 "
                                           "кал/(г·град).";
    }

    // Enter in the value confirms, as OK does.
    void recordDialogRefusesAValueOutsideTheField()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        CAddRemove dialog(QStringLiteral("Добавить новый материал"), name, 0,
                          MaterialValueField(static_cast<MaterialLibraryKind>(kind)));
        auto* value = dialog.findChild<QLineEdit*>(QStringLiteral("1066"));
        value->setText(typed);
        dialog.show();
        // Waiting for the window to be exposed lets the key events reach a shown, focusable
        // widget.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        value->setFocus();
        if (refusal.isEmpty()) {
            QTest::keyClick(value, Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // On acceptance Value() returns the typed number.
            QCOMPARE(dialog.Value(), typed.toDouble());
            return;
        }
        QString shown;
        // Armed before the Return key, since the refusal box blocks inside that key press.
        OnNextModal([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown = box->text();
            box->accept();
        });
        QTest::keyClick(value, Qt::Key_Return);
        QCOMPARE(shown, refusal);
        QVERIFY(dialog.isVisible());
        // A refused value leaves Value() at the initial 0.
        QCOMPARE(dialog.Value(), 0.0);
    }

    void typingReplacesTheProposedName()
    {
        CAddRemove dialog(QStringLiteral("Добавить новый материал"), QStringLiteral("Наименование нового материала"), 0,
                          MaterialValueField(MaterialLibraryKind::SpecificHeat));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("1021"));
        // On showing, the whole proposed name is selected, so the first key typed replaces it.
        QCOMPARE(name->selectedText(), QStringLiteral("Наименование нового материала"));
        QTest::keyClicks(name, QStringLiteral("Cu")); // the test keyboard types Latin letters only
        QCOMPARE(name->text(), QStringLiteral("Cu"));
    }

    void libraryListShowsTheStoredIndex()
    {
        // Before any records arrive, the value label shows the placeholder text given to the
        // constructor.
        MaterialLibraryList page(QStringLiteral("1183"), QStringLiteral("Удельная теплоемкость"), QStringLiteral("1182"),
                                 QStringLiteral("UD_TEPL"));
        QCOMPARE(page.ValueLabel()->text(), QStringLiteral("UD_TEPL"));
        // The second argument is the stored index. Index 10 of the 12 specific heat records is
        // Спирт, with 0.57.
        page.SetRecords(MaterialLibraryList::ReadRecords(Path(), MaterialLibraryKind::SpecificHeat, prompts_), 10);
        QCOMPARE(page.List()->count(), 12);
        QCOMPARE(page.ValueLabel()->text(), QStringLiteral("0.57"));
        QCOMPARE(page.CurrentName(), std::string("Спирт"));
        // Choosing row 3 emits materialChanged exactly once, and CurrentIndex, CurrentValue and
        // the label all follow it.
        QSignalSpy changed(&page, &MaterialLibraryList::materialChanged);
        page.List()->setCurrentRow(3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.CurrentIndex(), 3);
        QCOMPARE(page.CurrentValue(), 0.09);
        QCOMPARE(page.ValueLabel()->text(), QStringLiteral("0.09"));
    }

    void libraryListWithoutTheRecordShowsNoValue()
    {
        // Removing the library file makes ReadRecords report one notice and return no records.
        QVERIFY(QFile::remove(dir_->filePath(QStringLiteral("UdelTepl.mat"))));
        MaterialLibraryList page(QStringLiteral("1183"), QStringLiteral("Удельная теплоемкость"), QStringLiteral("1182"),
                                 QStringLiteral("UD_TEPL"));
        // Index 2 refers to a record that is not there, so nothing is selected and the label is
        // cleared rather than keeping the placeholder.
        page.SetRecords(MaterialLibraryList::ReadRecords(Path(), MaterialLibraryKind::SpecificHeat, prompts_), 2);
        QCOMPARE(prompts_.shown.size(), std::size_t{1});
        QCOMPARE(page.List()->count(), 0);
        QVERIFY(!page.HasRecord());
        QCOMPARE(page.ValueLabel()->text(), QString());
    }

    // The program shows the dialog each question names; closed with Esc, a question of the
    // tables gives nothing, a stage dialog of the radiator what it holds. Each shows real signs,
    // not a typewriter's stand-ins.
    void everyQuestionOpensTheDialogOfItsName()
    {
        // These records feed the MaterialQuestion case.
        const std::vector<MaterialRecord> records{{"Алюминий", 209}, {"Медь", 390}};
        const struct {
            Question question;
            QString title;
            // closed is the answer expected when the dialog is left with Esc. It is empty for the
            // reference-table questions and holds the values shown for the radiator stage dialogs.
            Answer closed;
        } cases[] = {
            {SearchNotice(101, 100, 1, false), "Поиск температуры - вода", std::nullopt},
            {MissingValue(kLaminarFactorQuestion, {60, kMediumAir}, 1.28), "Нет стандартных значений", std::nullopt},
            {MissingValue(kTransitionalFactorQuestion, {12000}, 33.3), "Нет стандартных значений", std::nullopt},
            {MissingValue(kTurbulentFactorQuestion, {5e4, 60}, 1), "Нет стандартных значений", std::nullopt},
            {MissingValue(kPressureFactorQuestion, {0.64}, 1), "Нет стандартных значений", std::nullopt},
            {BendQuestion(0), "Дополнительные данные", std::nullopt},
            {BaseQuestion(0.000196), "Выбор размеров основания радиатора", std::vector<double>{40, 40, 1}},
            {TypeQuestion(30, 2500), "Выбор типа радиатора", std::vector<double>{0}},
            {ProfileQuestion(30, 60), "Определение типа оребрения радиатора по αэф в условиях свободной конвекции",
             std::vector<double>{1}},
            {MaterialQuestion(records), "Выбор материала для радиатора", std::vector<double>{0}},
            // β″ is taken only with OK: closed otherwise, none, which the calculation refuses.
            {BetaQuestion(0.5, 0.2, 1.35), "Зависимость β от чисел подобия", std::vector<double>{0}},
        };
        // The message box prompts are used here rather than the scripted prompts_, so real dialogs
        // open.
        MessageBoxPrompts prompts;
        for (const auto& c : cases) {
            QString title;
            OnNextModal([&title](QWidget* modal) {
                title = modal->windowTitle();
                // Every text the dialog shows must give an empty result from test::StandInOf. The
                // message of a failure is the offending text.
                for (const QString& text : test::ShownTexts(*modal))
                    QVERIFY2(test::StandInOf(text.toStdString()).empty(), qPrintable(text));
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            // Ask blocks until the dialog is closed.
            const Answer answer = prompts.Ask(c.question);
            QCOMPARE(title, c.title);
            // A failure names the question whose answer differed.
            QVERIFY2(answer == c.closed, c.question.name.c_str());
        }
    }

    void temperatureNoticeTakesTheCheckBoxOnlyWithOk()
    {
        OnNextModal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Поиск температуры - вода"));
            // Labels 1197 and 1198 show the first two arguments, 101 and 100, with °C.
            QCOMPARE(Text(*modal, "1197"), QStringLiteral("101 °C"));
            QCOMPARE(Text(*modal, "1198"), QStringLiteral("100 °C"));
            modal->findChild<QCheckBox*>(QStringLiteral("1196"))->setChecked(true);
            modal->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        // The checked box is returned only because OK confirmed it.
        QCOMPARE(ShowTemperatureSearchNotice(nullptr, 101, 100, 1, false), std::optional<bool>(true));
        OnNextModal([](QWidget* modal) {
            // The third argument picks the medium in the title: 1 gave "вода" above, and 0 gives
            // "воздух" here.
            QCOMPARE(modal->windowTitle(), QStringLiteral("Поиск температуры - воздух"));
            modal->findChild<QCheckBox*>(QStringLiteral("1196"))->setChecked(true);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // Esc discards the checked box, and no answer comes back at all.
        QCOMPARE(ShowTemperatureSearchNotice(nullptr, 150, 140, 0, false), std::optional<bool>());
    }

    void noStandardValuePromptKeepsTheProposedValueOnEsc()
    {
        // The laminar prompt names the medium of the calculation.
        for (const auto& [medium, text] : {std::pair{kMediumWater, "Режим - ламинарный; Среда - вода;"},
                                           std::pair{kMediumAir, "Режим - ламинарный; Среда - воздух;"}}) {
            // Each medium must appear in one of the dialog's labels.
            OnNextModal([text](QWidget* modal) {
                const QList<QLabel*> labels = modal->findChildren<QLabel*>();
                QVERIFY(std::ranges::any_of(labels, [&](QLabel* l) { return l->text() == QString::fromUtf8(text); }));
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            QCOMPARE(AskLaminarLengthFactorDialog(nullptr, 50.5, medium, 1), std::optional<double>());
        }
        OnNextModal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("Нет стандартных значений"));
            // Field 1169 shows the given 50.5 and is disabled, so it is only read.
            QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("1169"))->text(), QStringLiteral("50.5"));
            QVERIFY(!modal->findChild<QLineEdit*>(QStringLiteral("1169"))->isEnabled());
            modal->findChild<QLineEdit*>(QStringLiteral("1168"))->setText(QStringLiteral("1.3"));
            // A value typed into 1168 is not taken when the dialog is left with Esc.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QCOMPARE(AskLaminarLengthFactorDialog(nullptr, 50.5, kMediumAir, 1), std::optional<double>());
        OnNextModal([](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("350"));
            QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("1170"))->text(), QStringLiteral("1200000"));
            QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("1168"))->text(), QStringLiteral("1"));
            // The comma is read as the decimal point, so "1,02" comes back as 1.02.
            modal->findChild<QLineEdit*>(QStringLiteral("1168"))->setText(QStringLiteral("1,02"));
            modal->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        QCOMPARE(AskTurbulentLengthFactorDialog(nullptr, 1200000, 60, 1), std::optional<double>(1.02));
        OnNextModal([](QWidget* modal) {
            // The pressure dialog proposes its second argument, 1.0, in 1176, and OK returns it
            // unchanged.
            QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("1176"))->text(), QStringLiteral("1"));
            modal->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        QCOMPARE(AskPressureFactorDialog(nullptr, 0.8, 1.0), std::optional<double>(1.0));
        OnNextModal([](QWidget* modal) {
            // The transitional dialog proposes its second argument, 33.3, in 1171, and OK returns
            // it.
            QCOMPARE(modal->findChild<QLineEdit*>(QStringLiteral("1171"))->text(), QStringLiteral("33.3"));
            modal->findChild<QPushButton*>(QStringLiteral("1"))->click();
        });
        QCOMPARE(AskTransitionalFactorKDialog(nullptr, 12000, 33.3), std::optional<double>(33.3));
    }

private:
    // The library paths all derive from the per-test temporary directory.
    std::filesystem::path Path() const { return std::filesystem::path(dir_->path().toStdString()); }
    std::filesystem::path LibraryFile(MaterialLibraryKind kind) const { return MaterialLibraryPath(Path(), kind); }

    // With QOR_EDITOR_SCREENSHOT set, the editor as it looks goes to that PNG file.
    static void Screenshot(QWidget& editor)
    {
        // Without the variable set, no screenshot is taken.
        const QString path = qEnvironmentVariable("QOR_EDITOR_SCREENSHOT");
        if (path.isEmpty())
            return;
        // The short wait lets pending paint events run before the editor is grabbed.
        QTest::qWait(50);
        QVERIFY(editor.grab().save(path, "PNG"));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // Collects the notices the editor and lists show. init clears it after writing the libraries.
    test::ScriptedPrompts prompts_;
};

} // namespace qor

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(qor::MaterialsUiTest)
#include "materials_ui_test.moc"

/*
 * Tests each practice's input page or sheet on its own, without the main application. Each page is
 * built from an example input, or shown with one, and its controls, found by object name through
 * Control<T>, must hold the example's values. The tests then check that labels, enabled states and
 * unit captions follow the radios and boxes, and that Apply writes the edited values into a fresh
 * input struct. Pages that choose materials are given record lists from the built-in libraries or
 * from library files, and MissingChoice returns an empty text only when the choice can be
 * accepted. cleanup only checks for leftover modals, since no application is created here.
 */
#include "practice_pages_test.h"

#include "materials/material_library.h"
#include "practices/bolted_joint/bolted_joint.h"
#include "practices/bolted_joint/pages.h"
#include "practices/calorimetry/calorimetry.h"
#include "practices/calorimetry/pages.h"
#include "practices/capacitor_task/capacitor_task.h"
#include "practices/capacitor_task/pages.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/cooling_choice/pages.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/flat_surface/pages.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "practices/forced_ventilation/pages.h"
#include "practices/perforated_case/pages.h"
#include "practices/perforated_case/perforated_case.h"
#include "practices/pipe_flow/pages.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiation/pages.h"
#include "practices/sealed_case_approx/pages.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "practices/sealed_case_char/pages.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "support/scripted_prompts.h"
#include "ui/material_list.h"

#include "support/find_control.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace qor::test {

void PracticePagesTests::initTestCase()
{
    SetUpCase();
}

void PracticePagesTests::cleanupTestCase()
{
    TearDownCase();
}

void PracticePagesTests::cleanup()
{
    CheckModalsAfterTest();
}

void PracticePagesTests::flatSurfaceSheetShowsAndTakesBackItsValues()
{
    // The sheet takes the example input in its constructor and fills its controls from it.
    FlatSurfaceSheet sheet(FlatSurfaceExample());
    QCOMPARE(sheet.windowTitle(), QString("Практика 1. Ввод исходных данных"));
    QCOMPARE(Control<QLineEdit>(sheet, "1024")->text(), QString("500"));
    QCOMPARE(Control<QLineEdit>(sheet, "1023")->text(), QString("700"));
    auto* medium = Control<QComboBox>(sheet, "1195");
    QCOMPARE(medium->currentText(), QString("Воздух"));
    QCOMPARE(medium->itemText(0), QString("Вода")); // the list is sorted
    QVERIFY(Control<QRadioButton>(sheet, "1029")->isChecked());
    SaveScreenshot(sheet, "practice1_input.png");

    // The decimal comma is accepted: "80,5" comes back as 80.5.
    Control<QLineEdit>(sheet, "1025")->setText("80,5");
    medium->setCurrentText("Вода");
    Control<QRadioButton>(sheet, "1002")->setChecked(true);
    // input starts default-constructed, so the 500 and 20.0 read back can only come from the
    // controls: Apply writes every field, not only the edited ones.
    FlatSurfaceInput input;
    sheet.Apply(input);
    QCOMPARE(input.H, 500.0);
    QCOMPARE(input.t, 80.5);
    QCOMPARE(input.tc, 20.0);
    QCOMPARE(input.Medium, std::string("Вода"));
    QCOMPARE(input.Orientation, 2);
}

void PracticePagesTests::radiationLabelsAndControlsFollowTheRadios()
{
    // ScriptedPrompts records every prompt the code shows; the test ends by requiring that none
    // was shown.
    ScriptedPrompts prompts;
    // The material libraries are ensured in the current directory before the page, which is built
    // from that directory, reads them.
    EnsureMaterialLibraries(QDir::currentPath().toStdString(), prompts);
    CPrak_2 page(QDir::currentPath().toStdString(), prompts);
    RadiationInput input;
    input.RadiationCase = 1;
    page.Show(input);
    page.show();
    QVERIFY(Control<QLineEdit>(page, "1044")->isEnabled());
    QCOMPARE(Control<QLabel>(page, "1226")->text(), QString("Температура 2 тела"));
    SaveScreenshot(page, "practice2_input.png");
    QCOMPARE(Control<QLabel>(page, "1077")->text(), QString("Диаметр"));

    // click() emits clicked as well as toggled, as a user's click would, so the page reacts as it
    // does in use.
    Control<QRadioButton>(page, "1047")->click();
    QVERIFY(!Control<QLineEdit>(page, "1044")->isEnabled());
    QVERIFY(!Control<QListWidget>(page, "1069")->isEnabled());
    QCOMPARE(Control<QLabel>(page, "1226")->text(), QString("Температура среды"));

    Control<QRadioButton>(page, "1031")->click();
    QCOMPARE(Control<QLabel>(page, "1077")->text(), QString("Площадь"));
    QCOMPARE(Control<QLabel>(page, "1078")->text(), QString("Площадь"));
    // Counts labels whose text is exactly the given unit, so "мм" does not count the "мм²" labels.
    const auto unitsReading = [&page](const char* unit) {
        const auto labels = page.findChildren<QLabel*>();
        return std::count_if(labels.begin(), labels.end(), [unit](QLabel* l) { return l->text() == unit; });
    };
    QCOMPARE(unitsReading("мм²"), 2); // areas are entered in square millimetres
    // Radio 1048 turns both area units into millimetres; 1031 is clicked again afterwards, and
    // that choice is what leaves SizeMode at 1 in the applied input.
    Control<QRadioButton>(page, "1048")->click();
    QCOMPARE(unitsReading("мм²"), 0);
    QCOMPARE(unitsReading("мм"), 2);
    Control<QRadioButton>(page, "1031")->click();

    // Radio 1002 enables list 1069 again, and Apply then reports RadiationCase 2.
    Control<QRadioButton>(page, "1002")->click();
    QVERIFY(Control<QListWidget>(page, "1069")->isEnabled());
    RadiationInput taken;
    page.Apply(taken);
    QCOMPARE(taken.RadiationCase, 2);
    QCOMPARE(taken.SizeMode, 1);
    QVERIFY(prompts.shown.empty());
}

void PracticePagesTests::radiationMaterialsComeFromTheEmissivityLibrary()
{
    ScriptedPrompts prompts;
    // A library holding just two records is written to a temporary directory, and the page is
    // built from that directory alone, so its list shows exactly these two.
    const std::filesystem::path dir = TempPath("own").toStdString();
    std::filesystem::create_directories(dir);
    const std::vector<MaterialRecord> records{{"Сталь", 0.8}, {"Медь окисленная", 0.6}};
    // WriteMaterialLibrary gives a false value on success, as the negated check shows.
    QVERIFY(!WriteMaterialLibrary(MaterialLibraryPath(dir, MaterialLibraryKind::Emissivity), "Степень черноты", records));
    CPrak_2 page(dir, prompts);
    RadiationInput input;
    // m1 and m2 index the library rows: row 1 shows 0.6 and row 0 shows 0.8 in the value labels
    // beside the two lists.
    input.m1 = 1;
    input.m2 = 0;
    page.Show(input);
    auto* first = Control<QListWidget>(page, "1067");
    QCOMPARE(first->count(), 2);
    QCOMPARE(first->item(1)->text(), QString("Медь окисленная"));
    QCOMPARE(Control<QLabel>(page, "1068")->text(), QString("0.6"));
    QCOMPARE(Control<QLabel>(page, "1070")->text(), QString("0.8"));
    // Choosing another row updates the value label at once, and Apply then takes the index, name
    // and emissivity from that record.
    first->setCurrentRow(0);
    QCOMPARE(Control<QLabel>(page, "1068")->text(), QString("0.8"));
    RadiationInput taken;
    page.Apply(taken);
    QCOMPARE(taken.m1, 0);
    QCOMPARE(taken.name1, std::string("Сталь"));
    QCOMPARE(taken.eps1, 0.8);
}

void PracticePagesTests::radiationWithoutAMaterialCannotBeAccepted()
{
    ScriptedPrompts prompts;
    EnsureMaterialLibraries(QDir::currentPath().toStdString(), prompts);
    CPrak_2 page(QDir::currentPath().toStdString(), prompts);
    RadiationInput input;
    // With no valid row chosen, MissingChoice gives a message; choosing row 3 clears it, which
    // needs the ensured library to hold at least four records.
    input.m1 = 500; // beyond the library
    page.Show(input);
    QVERIFY(!page.MissingChoice().isEmpty());
    Control<QListWidget>(page, "1067")->setCurrentRow(3);
    QVERIFY(page.MissingChoice().isEmpty());
}

void PracticePagesTests::boltedJointPagesShowTheExampleAndHandOverIndices()
{
    const auto metals = BuiltinMaterialLibrary(MaterialLibraryKind::Conductivity).records;
    const auto insulators = BuiltinMaterialLibrary(MaterialLibraryKind::InsulatorConductivity).records;
    // The sheet takes the example and both record lists; its pages are reached by index through
    // Page(i) and by name through Bolt, Nut, Washer, Insulator and Temperature.
    BoltedJointSheet sheet(BoltedJointExample(), metals, insulators);
    QCOMPARE(sheet.windowTitle(), QString("Практика 3. Ввод исходных данных"));
    // The first caption starts with a space, and the comparison is exact.
    const QStringList captions{" Параметры болта", "Параметры гайки", "Параметры шайбы",
                               "Параметры изоляционной шайбы", "Температура"};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(sheet.Page(i)->Caption(), captions[i]);
    // Control name 1072 is used on several pages, so each lookup is scoped to one page; on Bolt it
    // shows 14 for the chosen row 38, on Insulator 31.35.
    QCOMPARE(Control<QLineEdit>(*sheet.Bolt, "1049")->text(), QString("5"));
    QCOMPARE(Control<QLineEdit>(*sheet.Bolt, "1051")->text(), QString("8"));
    QCOMPARE(Control<QListWidget>(*sheet.Bolt, "1071")->currentRow(), 38);
    QCOMPARE(Control<QLabel>(*sheet.Bolt, "1072")->text(), QString("14"));
    QCOMPARE(Control<QLineEdit>(*sheet.Insulator, "1059")->text(), QString("25"));
    QCOMPARE(Control<QLabel>(*sheet.Insulator, "1072")->text(), QString("31.35"));
    QCOMPARE(Control<QLineEdit>(*sheet.Temperature, "1063")->text(), QString("20"));
    sheet.show();
    // Each page is made current before its screenshot, so every picture shows a different page.
    for (int i = 0; i < captions.size(); ++i) {
        sheet.SetCurrentPage(i);
        SaveScreenshot(sheet, QString("practice3_input_%1.png").arg(i + 1));
    }

    // Choosing nut row 4 shows that record's value 400 at once, and Apply hands over the row index
    // 4 as m_n.
    Control<QListWidget>(*sheet.Nut, "1064")->setCurrentRow(4);
    QCOMPARE(Control<QLabel>(*sheet.Nut, "1072")->text(), QString("400"));
    Control<QLineEdit>(*sheet.Washer, "1057")->setText("1,5");
    BoltedJointInput taken;
    sheet.Apply(taken);
    // m_i is 34 although the insulator page was not touched, so it comes from the example through
    // the list's current row.
    QCOMPARE(taken.m_n, 4);
    QCOMPARE(taken.m_i, 34);
    QCOMPARE(taken.delta_w, 1.5);
    QCOMPARE(taken.l_b, 8.0);
    QCOMPARE(taken.d_i, 25.0);
    QCOMPARE(taken.delta_t, 20.0);
    QVERIFY(taken.name_n.empty()); // the computation names the materials
    QVERIFY(sheet.Nut->MissingChoice().isEmpty());
}

void PracticePagesTests::boltedJointRefusesAMaterialTheBuiltInListLacks()
{
    auto metals = BuiltinMaterialLibrary(MaterialLibraryKind::Conductivity).records;
    // A record is appended past the built-in list: the page refuses it with a message naming it,
    // because only the first 42 rows are accepted, while row 41 is taken.
    metals.push_back({"Новый сплав", 120});
    CPrak_32 page(metals);
    // Shown with these arguments, the nut list has no acceptable choice, so the page asks for one.
    page.Show(20, 4, 500);
    QCOMPARE(page.MissingChoice(), QString("Выберите материал гайки в списке."));
    Control<QListWidget>(page, "1064")->setCurrentRow(42);
    QVERIFY(page.MissingChoice().contains("«Новый сплав»"));
    QVERIFY(page.MissingChoice().contains("первых 42 строк"));
    Control<QListWidget>(page, "1064")->setCurrentRow(41);
    QVERIFY(page.MissingChoice().isEmpty());
}

void PracticePagesTests::calorimetryPageHandsOverTheChosenRecord()
{
    auto records = BuiltinMaterialLibrary(MaterialLibraryKind::SpecificHeat).records;
    // Record 6 is changed before the page is built, so the 0.12 shown and handed over must come
    // from the list given to the page.
    records[6].value = 0.12; // as the library file holds it now
    CPrak_10 page(records);
    page.Show(CalorimetryExampleFields());
    QCOMPARE(Control<QLineEdit>(page, "1175")->text(), QString("100"));
    QCOMPARE(Control<QLineEdit>(page, "1180")->text(), QString("15"));
    QCOMPARE(Control<QListWidget>(page, "1183")->currentItem()->text(), QString("Железо"));
    QCOMPARE(Control<QLabel>(page, "1182")->text(), QString("0.12"));
    page.show();
    SaveScreenshot(page, "practice10_input.png");
    CalorimetryInput taken;
    page.Apply(taken);
    // Apply hands over the chosen record's index, name and value together: 6, "Железо", 0.12.
    QCOMPARE(taken.MaterialIndex, 6);
    QCOMPARE(taken.MaterialName, std::string("Железо"));
    QCOMPARE(taken.c, 0.12);
    QCOMPARE(taken.t2, 30.0);

    // Showing an input built from these values leaves no acceptable material chosen, so
    // MissingChoice is not empty.
    page.Show(CalorimetryInput{1, 2, 3, 99, "", 0});
    QVERIFY(!page.MissingChoice().isEmpty());
}

void PracticePagesTests::capacitorPagesShowAndTakeBackTheirValues()
{
    CapacitorTaskSheet sheet(CapacitorTaskExample());
    QCOMPARE(sheet.windowTitle(), QString("Задача 1. Ввод исходных данных"));
    QCOMPARE(Control<QLineEdit>(sheet, "1145")->text(), QString("100"));
    QCOMPARE(Control<QLineEdit>(sheet, "1149")->text(), QString("47"));
    // Group combos list "М" before "П"; the example chooses "П" in the first group and "М" in the
    // second.
    auto* group1 = Control<QComboBox>(sheet, "1147");
    QCOMPARE(group1->currentText(), QString("П"));
    QCOMPARE(group1->itemText(0), QString("М"));
    QCOMPARE(group1->itemText(1), QString("П"));
    QCOMPARE(Control<QComboBox>(sheet, "1151")->currentText(), QString("М"));
    QVERIFY(Control<QRadioButton>(sheet, "1001")->isChecked());
    // Each scheme picture label must carry a pixmap, so the images were found and loaded.
    for (const char* scheme : {"183", "184"})
        QVERIFY(!Control<QLabel>(sheet, scheme)->pixmap().isNull());
    sheet.show();
    SaveScreenshot(sheet, "task1_input_1.png");
    sheet.SetCurrentPage(1);
    SaveScreenshot(sheet, "task1_input_2.png");

    // setChecked on 1152 makes Apply report Connection 0. C2 and TKE1 were not edited, so their
    // values come back from the example.
    Control<QRadioButton>(sheet, "1152")->setChecked(true);
    group1->setCurrentText("М");
    CapacitorTaskInput taken;
    sheet.Apply(taken);
    QCOMPARE(taken.Connection, 0);
    QCOMPARE(taken.group1, std::string("М"));
    QCOMPARE(taken.C2, 56.0);
    QCOMPARE(taken.TKE1, 33.0);
}

// Three pages; the part count takes whole numbers only, a count it cannot hold keeps the old one.
void PracticePagesTests::forcedVentilationSheetShowsAndTakesBackItsValues()
{
    ForcedVentilationSheet sheet(ForcedVentilationExample());
    QCOMPARE(sheet.windowTitle(), QString("Практика 8. Ввод исходных данных"));
    QCOMPARE(Control<QLineEdit>(sheet, "1090")->text(), QString("170"));
    QCOMPARE(Control<QLineEdit>(sheet, "1114")->text(), QString("0.75"));
    QCOMPARE(Control<QLineEdit>(sheet, "1125")->text(), QString("20"));
    QCOMPARE(Control<QLineEdit>(sheet, "1129")->text(), QString("0.025"));
    QCOMPARE(Control<QLineEdit>(sheet, "1095")->text(), QString("25"));
    SaveScreenshot(sheet, "practice8_input.png");

    // Field 1126 takes "32,5" with a comma and gives d = 32.5; the count field 1125 still holds 20
    // from the example.
    Control<QLineEdit>(sheet, "1126")->setText("32,5");
    ForcedVentilationInput input;
    sheet.Apply(input);
    QCOMPARE(input.d, 32.5);
    QCOMPARE(input.m, 20);
    QCOMPARE(input.tc, 25.0);
    QCOMPARE(input.l2, 200.0);

    auto* count = Control<QLineEdit>(sheet, "1125");
    // The field is emptied and "2.5" typed key by key: the dot is refused, so the text is "25".
    count->setText("");
    QTest::keyClicks(count, "2.5");
    QCOMPARE(count->text(), QString("25"));
    // 3000000000 is above the largest int, 2147483647, so Apply leaves m at the 20 set by the
    // earlier Apply.
    count->setText("3000000000");
    sheet.Apply(input);
    QCOMPARE(input.m, 20);
}

void PracticePagesTests::perforatedCaseSheetShowsAndTakesBackItsValues()
{
    PerforatedCaseSheet sheet(PerforatedCaseExample());
    QCOMPARE(sheet.windowTitle(), QString("Практика 9. Ввод исходных данных"));
    QCOMPARE(Control<QLineEdit>(sheet, "1137")->text(), QString("25000"));
    QCOMPARE(Control<QLineEdit>(sheet, "1139")->text(), QString("15000"));
    QCOMPARE(Control<QLineEdit>(sheet, "1143")->text(), QString("150"));
    QCOMPARE(Control<QLineEdit>(sheet, "1144")->text(), QString("0.3"));
    SaveScreenshot(sheet, "practice9_input.png");

    // Only field 1139 is edited; L1 and KZ come back from the unchanged controls.
    Control<QLineEdit>(sheet, "1139")->setText("30000");
    PerforatedCaseInput input;
    sheet.Apply(input);
    QCOMPARE(input.FHoles, 30000.0);
    QCOMPARE(input.L1, 250.0);
    QCOMPARE(input.KZ, 0.3);
}

void PracticePagesTests::pipeFlowLabelsFollowTheModeAndTheQuantityGoesToItsField()
{
    CPrak_4 page;
    // The mode radio 1001 starts checked with the velocity caption and m/c unit; radio 1081 turns
    // the same edit 1080 into the flow-rate field in л/ч.
    page.Show(PipeFlowExample());
    QVERIFY(Control<QRadioButton>(page, "1001")->isChecked());
    QCOMPARE(Control<QLabel>(page, "1079")->text(), QString("Скорость"));
    QCOMPARE(Control<QLabel>(page, "1088")->text(), QString("м/c"));
    QCOMPARE(Control<QLineEdit>(page, "1080")->text(), QString("8"));
    SaveScreenshot(page, "practice4_input.png");

    Control<QRadioButton>(page, "1081")->click();
    QCOMPARE(Control<QLabel>(page, "1079")->text(), QString("Расход жидкости"));
    QCOMPARE(Control<QLabel>(page, "1088")->text(), QString("л/ч"));
    Control<QLineEdit>(page, "1080")->setText("3600");
    Control<QLineEdit>(page, "1087")->setText("25");
    // input starts as the example, so what Apply does not write in flow mode keeps the example's
    // value.
    PipeFlowInput input = PipeFlowExample();
    page.Apply(input);
    QCOMPARE(input.FlowMode, static_cast<int>(kFlowGiven));
    QCOMPARE(input.G, 3600.0);
    QCOMPARE(input.w_in, 8.0); // the velocity stays for its mode
    QCOMPARE(input.R, 25.0);
    QCOMPARE(input.BentPipe, 1);
    QCOMPARE(input.Medium, std::string("Воздух"));
}

void PracticePagesTests::bendDialogEnablesTheRadiusWithItsBox()
{
    // The box starts unchecked and the radius disabled; each click on Bent switches the radius
    // edit with it, and Answer reads both.
    CRadius_4 dialog(0);
    QCOMPARE(dialog.windowTitle(), QString("Дополнительные данные"));
    QVERIFY(!dialog.Bent->isChecked());
    QVERIFY(!dialog.Radius->isEnabled());
    dialog.Bent->click();
    QVERIFY(dialog.Radius->isEnabled());
    dialog.Radius->setText("30");
    QCOMPARE(dialog.Answer().bent, true);
    QCOMPARE(dialog.Answer().radius, 30.0);
    dialog.Bent->click();
    QVERIFY(!dialog.Radius->isEnabled());
}

void PracticePagesTests::coolingChoiceRowsFollowTheirBoxesAndCountsAreWhole()
{
    CoolingChoiceSheet sheet(CoolingChoiceExample());
    QCOMPARE(sheet.windowTitle(), QString("Практика 5. Ввод исходных данных"));
    QCOMPARE(Control<QLineEdit>(sheet, "1090")->text(), QString("550"));
    // Box 1097 checked enables its row's edit 1103. Clicking 1098 enables 1107, and clicking 1097
    // off disables 1100.
    QVERIFY(Control<QCheckBox>(sheet, "1097")->isChecked());
    QVERIFY(Control<QLineEdit>(sheet, "1103")->isEnabled());
    QVERIFY(!Control<QLineEdit>(sheet, "1104")->isEnabled()); // resistors are off in the example
    SaveScreenshot(sheet, "practice5_case.png");
    // Page index 2 is the third page, so the screenshot shows the element rows.
    sheet.SetCurrentPage(2);
    SaveScreenshot(sheet, "practice5_elements.png");

    Control<QCheckBox>(sheet, "1098")->click();
    QVERIFY(Control<QLineEdit>(sheet, "1107")->isEnabled());
    Control<QLineEdit>(sheet, "1104")->setText("7");
    Control<QCheckBox>(sheet, "1097")->click();
    QVERIFY(!Control<QLineEdit>(sheet, "1100")->isEnabled());
    // "2.5" in the board count is not a whole number, so FirstInvalid points at the Boards
    // control; "3" clears it, and Apply then gives BoardCount 3.
    Control<QLineEdit>(sheet, "1093")->setText("2.5");
    QVERIFY(sheet.Case->FirstInvalid() == sheet.Case->Boards);
    Control<QLineEdit>(sheet, "1093")->setText("3");
    QVERIFY(sheet.Case->FirstInvalid() == nullptr);

    CoolingChoiceInput input;
    sheet.Apply(input);
    QCOMPARE(input.BoardCount, 3);
    QCOMPARE(input.Groups[kTransistors].Enabled, 0);
    // The transistor row is switched off yet keeps its count of 20, and the resistor row, switched
    // on, hands over the 7 typed.
    QCOMPARE(input.Groups[kTransistors].Count, 20); // a row switched off keeps its values
    QCOMPARE(input.Groups[kResistors].Enabled, 1);
    QCOMPARE(input.Groups[kResistors].Count, 7);
    QCOMPARE(input.H, 0.5);
}

void PracticePagesTests::sealedCasePagesShowTheExampleAndTakeItBack()
{
    CPrak_6 approx;
    // CPrak_6 is shown with the approximate example; the picture label 282 must carry a pixmap.
    approx.Show(SealedCaseApproxExample());
    QCOMPARE(Control<QLineEdit>(approx, "1090")->text(), QString("120"));
    QCOMPARE(Control<QLineEdit>(approx, "1112")->text(), QString("38"));
    QCOMPARE(Control<QLineEdit>(approx, "1114")->text(), QString("0.94"));
    QVERIFY(!Control<QLabel>(approx, "282")->pixmap().isNull());
    // The accuracy reads «Точность расчета от [1] до [2] °C».
    const auto labelOf = [&](const char* edit) {
        for (const QLabel* label : approx.findChildren<QLabel*>())
            if (label->buddy() == Control<QLineEdit>(approx, edit))
                return label->text();
        return QString();
    };
    QCOMPARE(labelOf("1115"), QString("Точность расчета от"));
    QCOMPARE(labelOf("1116"), QString("до"));
    SaveScreenshot(approx, "practice6_input.png");
    // A negative value with a decimal comma, "-10,5", comes back as -10.5.
    Control<QLineEdit>(approx, "1095")->setText("-10,5");
    SealedCaseApproxInput approxInput;
    approx.Apply(approxInput);
    QCOMPARE(approxInput.h, 300.0);
    QCOMPARE(approxInput.tc, -10.5);
    QCOMPARE(approxInput.AccuracyHigh, 2.0);

    CPrak_7 characteristic;
    characteristic.Show(SealedCaseCharExample());
    QCOMPARE(Control<QLineEdit>(characteristic, "1091")->text(), QString("640"));
    QCOMPARE(Control<QLineEdit>(characteristic, "1117")->text(), QString("2"));
    QVERIFY(!Control<QLabel>(characteristic, "190")->pixmap().isNull());
    SaveScreenshot(characteristic, "practice7_input.png");
    Control<QLineEdit>(characteristic, "1117")->setText("2.5");
    SealedCaseCharInput charInput;
    // The offset is set to 10 before Apply, and Apply replaces it with the step just entered, 2.5.
    charInput.TemperatureOffset = 10;
    characteristic.Apply(charInput);
    QCOMPARE(charInput.PGiven, 85.0);
    QCOMPARE(charInput.TemperatureStep, 2.5);
    QCOMPARE(charInput.TemperatureOffset, 2.5); // the first calculation is at one step
}

} // namespace qor::test

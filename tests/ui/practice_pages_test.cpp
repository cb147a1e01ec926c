#include "practice_pages_test.h"

#include "materials/material_library.h"
#include "materials/material_list.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "practices/cooling_choice/pages.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/flat_surface/pages.h"
#include "practices/pipe_flow/pages.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiation/pages.h"
#include "support/scripted_prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace qor::test {

namespace {

template <typename T>
T* Control(QWidget& page, const char* number)
{
    T* control = page.findChild<T*>(number);
    if (!control)
        qFatal("no control %s", number);
    return control;
}

} // namespace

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
    FlatSurfaceSheet sheet(FlatSurfaceExample());
    QCOMPARE(sheet.windowTitle(), QString("Практика 1. Ввод исходных данных."));
    QCOMPARE(Control<QLineEdit>(sheet, "1024")->text(), QString("500"));
    QCOMPARE(Control<QLineEdit>(sheet, "1023")->text(), QString("700"));
    auto* medium = Control<QComboBox>(sheet, "1195");
    QCOMPARE(medium->currentText(), QString("Воздух"));
    QCOMPARE(medium->itemText(0), QString("Вода")); // the list is sorted
    QVERIFY(Control<QRadioButton>(sheet, "1029")->isChecked());
    SaveScreenshot(sheet, "practice1_input.png");

    Control<QLineEdit>(sheet, "1025")->setText("80,5");
    medium->setCurrentText("Вода");
    Control<QRadioButton>(sheet, "1002")->setChecked(true);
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
    ScriptedPrompts prompts;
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

    Control<QRadioButton>(page, "1047")->click();
    QVERIFY(!Control<QLineEdit>(page, "1044")->isEnabled());
    QVERIFY(!Control<QListWidget>(page, "1069")->isEnabled());
    QCOMPARE(Control<QLabel>(page, "1226")->text(), QString("Температура среды"));

    Control<QRadioButton>(page, "1031")->click();
    QCOMPARE(Control<QLabel>(page, "1077")->text(), QString("Площадь"));
    QCOMPARE(Control<QLabel>(page, "1078")->text(), QString("Площадь"));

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
    const std::filesystem::path dir = TempPath("own").toStdString();
    std::filesystem::create_directories(dir);
    const std::vector<MaterialRecord> records{{"Сталь", 0.8}, {"Медь окисленная", 0.6}};
    QVERIFY(!WriteMaterialLibrary(MaterialLibraryPath(dir, MaterialLibraryKind::Emissivity), "Степень черноты", records));
    CPrak_2 page(dir, prompts);
    RadiationInput input;
    input.m1 = 1;
    input.m2 = 0;
    page.Show(input);
    auto* first = Control<QListWidget>(page, "1067");
    QCOMPARE(first->count(), 2);
    QCOMPARE(first->item(1)->text(), QString("Медь окисленная"));
    QCOMPARE(Control<QLabel>(page, "1068")->text(), QString("0.6"));
    QCOMPARE(Control<QLabel>(page, "1070")->text(), QString("0.8"));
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
    input.m1 = 500; // beyond the library
    page.Show(input);
    QVERIFY(!page.MissingChoice().isEmpty());
    Control<QListWidget>(page, "1067")->setCurrentRow(3);
    QVERIFY(page.MissingChoice().isEmpty());
}

void PracticePagesTests::pipeFlowLabelsFollowTheModeAndTheQuantityGoesToItsField()
{
    CPrak_4 page;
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
    QCOMPARE(sheet.windowTitle(), QString("Практика 5. Ввод исходных данных."));
    QCOMPARE(Control<QLineEdit>(sheet, "1090")->text(), QString("550"));
    QVERIFY(Control<QCheckBox>(sheet, "1097")->isChecked());
    QVERIFY(Control<QLineEdit>(sheet, "1103")->isEnabled());
    QVERIFY(!Control<QLineEdit>(sheet, "1104")->isEnabled()); // resistors are off in the example
    SaveScreenshot(sheet, "practice5_case.png");
    sheet.SetCurrentPage(2);
    SaveScreenshot(sheet, "practice5_elements.png");

    Control<QCheckBox>(sheet, "1098")->click();
    QVERIFY(Control<QLineEdit>(sheet, "1107")->isEnabled());
    Control<QLineEdit>(sheet, "1104")->setText("7");
    Control<QCheckBox>(sheet, "1097")->click();
    QVERIFY(!Control<QLineEdit>(sheet, "1100")->isEnabled());
    Control<QLineEdit>(sheet, "1093")->setText("2.5");
    QVERIFY(sheet.Case->FirstInvalid() == sheet.Case->Boards);
    Control<QLineEdit>(sheet, "1093")->setText("3");
    QVERIFY(sheet.Case->FirstInvalid() == nullptr);

    CoolingChoiceInput input;
    sheet.Apply(input);
    QCOMPARE(input.BoardCount, 3);
    QCOMPARE(input.Groups[kTransistors].Enabled, 0);
    QCOMPARE(input.Groups[kTransistors].Count, 20); // a row switched off keeps its values
    QCOMPARE(input.Groups[kResistors].Enabled, 1);
    QCOMPARE(input.Groups[kResistors].Count, 7);
    QCOMPARE(input.H, 0.5);
}

} // namespace qor::test

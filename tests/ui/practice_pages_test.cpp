#include "practice_pages_test.h"

#include "materials/material_library.h"
#include "materials/material_list.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/flat_surface/pages.h"
#include "practices/radiation/pages.h"
#include "support/scripted_prompts.h"

#include "support/find_control.h"

#include <QButtonGroup>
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

} // namespace qor::test

#include "practice_pages_test.h"

#include "materials/material_library.h"
#include "materials/material_list.h"
#include "practices/flat_surface/flat_surface.h"
#include "practices/flat_surface/pages.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "practices/forced_ventilation/pages.h"
#include "practices/perforated_case/pages.h"
#include "practices/perforated_case/perforated_case.h"
#include "practices/radiation/pages.h"
#include "support/scripted_prompts.h"

#include <QButtonGroup>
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

    Control<QLineEdit>(sheet, "1126")->setText("32,5");
    ForcedVentilationInput input;
    sheet.Apply(input);
    QCOMPARE(input.d, 32.5);
    QCOMPARE(input.m, 20);
    QCOMPARE(input.tc, 25.0);
    QCOMPARE(input.l2, 200.0);

    auto* count = Control<QLineEdit>(sheet, "1125");
    count->setText("");
    QTest::keyClicks(count, "2.5");
    QCOMPARE(count->text(), QString("25"));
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

    Control<QLineEdit>(sheet, "1139")->setText("30000");
    PerforatedCaseInput input;
    sheet.Apply(input);
    QCOMPARE(input.FHoles, 30000.0);
    QCOMPARE(input.L1, 250.0);
    QCOMPARE(input.KZ, 0.3);
}

} // namespace qor::test

/*
 * Checks the calorimetry practice. It covers the iron example's heat in calories and joules with
 * the page's text layout. It checks that the specific heat stored with the input stays in use
 * after the library file changes. It also checks that the example takes its material from a
 * library in the working directory, and the file block under tags 2 to 4.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "materials/material_library.h"
#include "practices/calorimetry/calorimetry.h"
#include "support/report_fixture.h"
#include "support/temp_dir.h"

namespace qor {
namespace {

class Calorimetry : public test::ReportFixture {
protected:
    Calorimetry()
    {
        pictures.Add("356", 125, 22);
        doc.WorkDir = dir.Path().string(); // no library there: the built-in list
        doc.PracticeType = kCalorimetryCode;
        LoadCalorimetryExample(doc);
    }
    test::TempDir dir;
};

TEST_F(Calorimetry, WorkedExampleOfIron)
{
    EXPECT_EQ(doc.In<CalorimetryInput>().MaterialName, "Железо");
    EXPECT_EQ(doc.In<CalorimetryInput>().c, 0.11);
    ComputeAndDraw();
    EXPECT_NEAR(view.Results.Of<CalorimetryResults>().Q, 165, 1e-9);
    // 690.822 = 165·4.1868 joules per calorie.
    EXPECT_NEAR(view.Results.Of<CalorimetryResults>().QJoules, 690.822, 1e-9);

    const ColourRoles& c = view.Colours;
    ExpectAt("ИЗМЕРЕНИЕ КОЛИЧЕСТВА ТЕПЛА (КАЛОРИМЕТРИЯ)", 200, 0, c.HeadingColour);
    ExpectAt("1) Количество тепла", 0, 32, c.CommentColour);
    ExpectAt("356", 10, 48, c.FormulaColour);
    ExpectAt("165 кал (690.822 Дж)", 135, 48, c.AnswerColour);
    ExpectAt("Выбран материал - Железо", 0, 86, c.CommentColour);
    ExpectAt("Удельная теплоемкость - 0.11 кал/г град", 0, 102, c.CommentColour);
    // The note: lines one step apart, paragraphs two.
    ExpectAt("Для нагревания 1 г воды на 1 °C требуется 1 кал;", 0, 166, c.CommentColour);
    ExpectAt("на 1 °C требуется другое количество тепла.", 0, 198, c.CommentColour);
    ExpectAt("Удельная теплоемкость вещества есть такое количество тепла,", 0, 230, c.CommentColour);
    ExpectAt("1 килограмм-калория (ккал) есть такое количество тепла, которое необходимо", 0, 278, c.CommentColour);
    ExpectAt("сообщить 1 г воды, чтобы нагреть его на 1 °C, от 14.5 до 15.5 °C.", 0, 342, c.CommentColour);
}

TEST_F(Calorimetry, UsesTheStoredSpecificHeatAndKeepsTheSign)
{
    // A library edited after the input was accepted does not change the calculation.
    ASSERT_FALSE(WriteMaterialLibrary(MaterialLibraryPath(dir.Path(), MaterialLibraryKind::SpecificHeat), "c",
                                      std::vector<MaterialRecord>(7, {"Железо", 0.5})));
    doc.In<CalorimetryInput>().t2 = 5;
    ComputeAndDraw();
    // Cooling gives a negative heat, and the sign is kept in both units: -110·4.1868 = -460.548 J.
    EXPECT_TRUE(Drawn("-110 кал (-460.548 Дж)"));
    // Equal temperatures give zero in both units.
    doc.In<CalorimetryInput>().t2 = doc.In<CalorimetryInput>().t1;
    ComputeAndDraw();
    EXPECT_TRUE(Drawn("0 кал (0 Дж)"));
}

TEST(CalorimetryExample, TakesTheMaterialOfTheLibraryInTheWorkingDirectory)
{
    test::TempDir dir;
    std::vector<MaterialRecord> records(7, {"Вода", 1});
    // Only the record at index 6 differs, so the example's material must come from it.
    records[6] = {"Чугун", 0.13};
    ASSERT_FALSE(WriteMaterialLibrary(MaterialLibraryPath(dir.Path(), MaterialLibraryKind::SpecificHeat), "c", records));
    const CalorimetryInput in = CalorimetryExample(dir.Path());
    EXPECT_EQ(in.MaterialName, "Чугун");
    EXPECT_EQ(in.c, 0.13);
    // The bare example fields carry no material name.
    EXPECT_EQ(CalorimetryExampleFields().MaterialName, "");
}

CQORDoc Heated()
{
    CQORDoc doc;
    doc.PracticeType = kCalorimetryCode;
    // Mass 250, t2 80, index 4, then the name and c, as the load checks below confirm.
    doc.In<CalorimetryInput>() = {250, 20, 80, 4, "Медь", 0.09};
    return doc;
}

TEST(CalorimetryFile, BlockByteForByteAndBack)
{
    const Bytes bytes = StoreCalculation(Heated());
    // tag, code, three doubles, the index, "Медь", c
    ASSERT_EQ(bytes.size(), 5 + 4 + 3 * 8 + 4 + 5 + 8u);
    // After the 5-byte tag come the code 9 as four bytes and then the first double.
    EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.begin() + 17), (Bytes{9, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x6F, 0x40}));
    // The index 4 as four bytes, then the name preceded by its length byte.
    EXPECT_EQ(Bytes(bytes.begin() + 33, bytes.begin() + 42), (Bytes{4, 0, 0, 0, 4, 0xCC, 0xE5, 0xE4, 0xFC}));
    CQORDoc loaded;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(loaded, bytes, prompts, "c.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(loaded.In<CalorimetryInput>().MaterialName, "Медь");
    EXPECT_EQ(loaded.In<CalorimetryInput>().c, 0.09);
    EXPECT_EQ(loaded.In<CalorimetryInput>().t2, 80);
}

TEST(CalorimetryFile, VersionThreeHasTheSameBlockAndVersionTwoNone)
{
    Bytes bytes = StoreCalculation(Heated());
    // Byte 4 is the tag's version digit.
    bytes[4] = '3';
    CQORDoc loaded;
    test::ScriptedPrompts prompts;
    ASSERT_EQ(LoadCalculation(loaded, bytes, prompts, "c.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(loaded.In<CalorimetryInput>().m, 250);
    EXPECT_EQ(loaded.In<CalorimetryInput>().MaterialIndex, 4);

    // Version 2 reads the code and nothing more: the values in memory stay.
    const Bytes v2{4, 'Q', 'O', 'R', '2', 9, 0, 0, 0};
    CQORDoc kept;
    kept.In<CalorimetryInput>() = {1, 2, 3, 5, "Олово", 0.05};
    ASSERT_EQ(LoadCalculation(kept, v2, prompts, "c.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(CodeNumber(kept.PracticeType), 9);
    EXPECT_EQ(kept.In<CalorimetryInput>().MaterialName, "Олово");
    EXPECT_EQ(kept.In<CalorimetryInput>().t2, 3);
}

} // namespace
} // namespace qor

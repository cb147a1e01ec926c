/*
 * Drives the radiator-selection practice from end to end through ReportFixture: a document loaded
 * with the example, dialogs answered by name ("base", "type", "profile", "material", "beta") from
 * scripts, and a drawing surface whose items are looked up by text. Each Continue advances the
 * calculation one stage and redraws, after which the tests check the stage reached, the dialogs
 * asked or refused, the messages shown, the results and the drawn text with its colour and
 * position. Alongside these run direct checks of the spreading model, the file block layout and
 * its versioned loading, the chart sources' declared frames, and the profile table.
 */
#include "document/archive.h"
#include "document/calculation_file.h"
#include "document/file_io.h"
#include "document/practice_registry.h"
#include "materials/material_library.h"
#include "practices/radiator/chart_frames.h"
#include "practices/radiator/profiles.h"
#include "practices/radiator/questions.h"
#include "practices/radiator/radiator.h"
#include "practices/radiator/spreading.h"
#include "report/continue_command.h"
#include "report/method_check.h"
#include "support/report_fixture.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qor {
namespace {

// The working directory is a fresh temporary folder, so a material library is found only when a
// test writes one. The two pictures get fixed sizes, so drawn positions such as FormulaX + 150
// follow from a picture's width of 150.
class Radiator : public test::ReportFixture {
protected:
    Radiator()
    {
        doc.WorkDir = dir.Path().string();
        doc.PracticeType = kRadiatorCode;
        LoadRadiatorExample(doc);
        pictures.Add("titc_11.bmp", 150, 40);
        pictures.Add("tstc_11.bmp", 120, 40);
    }

    // Every step runs before the single redraw, so the page checked afterwards belongs to the last
    // stage reached.
    void Continue(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ContinueCalculation(view, prompts);
        DrawPage();
    }

    // Page 1 of the example, then on to the given stage with a pin radiator of 80 × 50 mm.
    void GoTo(int stage)
    {
        // An 80 × 50 mm base gives A = 0.004 m², so q = 12 / 0.004 = 3000 and αэф′ = 3000 / 30 =
        // 100, exactly at the limit.
        prompts.Script("base", {test::Given({80, 50, 2})});
        // The type is scripted twice because the first and second approximations each ask for it.
        prompts.Script("type", {test::Given(PinRadiator), test::Given(PinRadiator)});
        ComputeAndDraw();
        Continue(stage);
        // Eight continues wrap back to page 1, so GoTo(8) expects stage 0.
        ASSERT_EQ(doc.Stage, stage % 8);
    }

    std::vector<std::string> Dialogs() const
    {
        // Dialog names in the order they were asked, including those that were asked again.
        std::vector<std::string> names;
        for (const auto& a : prompts.asked)
            names.push_back(a.name);
        return names;
    }

    test::TempDir dir;
    // A reference bound once; the tests read it after each step to see the latest results.
    const RadiatorResults& r = view.Results.Of<RadiatorResults>();
};

// Lines are separated by "\r", and the text must match the message shown exactly.
const char* const kAlphaMessage = "Значение αэф в условиях свободной конвекции\r"
                                  "не может быть больше 100!\r"
                                  "Необходимо выбрать новые значения L1 и L2!\r"
                                  "Если не удается подобрать значения L1 и L2,\r"
                                  "введите новые исходные данные!\r";

TEST_F(Radiator, ExampleFirstPageShowsTheOverheats)
{
    // From the example: ti − tc = 36 and β′ = 1.2 give (ts − tc)′ = 36 / 1.2 = 30.
    ComputeAndDraw();
    EXPECT_EQ(r.tiTc, 36);
    EXPECT_EQ(r.beta1, 1.2);
    EXPECT_EQ(r.tsTc1, 30);
    const DrawnItem picture = Find("titc_11.bmp");
    const DrawnItem value = Find("36");
    EXPECT_EQ(value.colour, view.Colours.AnswerColour);
    // The value sits right of its formula picture, offset by the picture's width of 150, and 5 px
    // below the picture's top.
    EXPECT_EQ(value.x, view.FormulaX + 150);
    EXPECT_EQ(value.y, picture.y + 5);
    EXPECT_EQ(Find("30").x, view.FormulaX + 120);
    EXPECT_EQ(Find("ПОДБОР РАДИАТОРА ДЛЯ ОХЛАЖДЕНИЯ ЭЛЕМЕНТА РЭА В УСЛОВИЯХ СВОБОДНОЙ КОНВЕКЦИИ").colour,
              view.Colours.HeadingColour);
    for (const char* drawn : {"Radiator_11.bmp", "beta_11.bmp", "   L2 лежит в пределах 40 - 125 мм",
                              "Нажмите 'Продолжить расчет'", "Страница: 1"})
        EXPECT_TRUE(Drawn(drawn)) << drawn;
}

TEST_F(Radiator, SlidersLeftAtTheirMinimumGiveTooHighACoefficientAndPageOne)
{
    // The base dialog's sliders start at their minimum, 40 × 40 mm: A = 0.0016, q = 12 / 0.0016 =
    // 7500, and αэф′ = 7500 / 30 = 250. Because that is over 100, the third continue shows
    // kAlphaMessage and returns to page 1 without asking for a profile.
    ComputeAndDraw();
    Continue();
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"base"});
    EXPECT_EQ(prompts.asked[0].shown, std::vector<double>{0.000196});
    EXPECT_DOUBLE_EQ(r.A, 0.0016);
    EXPECT_DOUBLE_EQ(r.q, 7500);
    EXPECT_EQ(r.delta, 0.001);
    EXPECT_TRUE(Drawn("0.0016"));
    EXPECT_TRUE(Drawn("7500"));
    EXPECT_TRUE(Drawn("Страница: 2"));
    Continue();
    EXPECT_EQ(prompts.asked[1].shown, (std::vector<double>{30, r.q}));
    EXPECT_DOUBLE_EQ(r.alpha1, 250);
    EXPECT_TRUE(Drawn("250"));
    Continue();
    EXPECT_EQ(doc.Stage, 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, kAlphaMessage);
    EXPECT_EQ(prompts.asked.size(), 2u); // no profile was asked
    EXPECT_TRUE(Drawn("Страница: 1"));
    EXPECT_TRUE(Drawn("36"));
}

TEST_F(Radiator, ExactlyOneHundredPasses)
{
    // 100 is allowed: no message is shown, and the profile dialog opens with the overheat 30 and
    // αэф′ 100.
    GoTo(3);
    EXPECT_EQ(r.A, 0.004);
    EXPECT_EQ(r.alpha1, 100);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Dialogs().back(), "profile");
    EXPECT_EQ(prompts.asked.back().shown, (std::vector<double>{30, 100}));
}

// Input tc paired with the text the page is expected to write for the overheat it gives.
struct OverheatOutside {
    double tc;            // °C: (100 − tс − 24)/1.2 is the overheat
    const char* overheat; // as the warning under its step writes it
};

class RadiatorOverheatOutside : public Radiator, public ::testing::WithParamInterface<OverheatOutside> {};

// The calculation stops on page 1: the page stays with the step that found the overheat marked,
// and says that the calculation stopped where the hint to continue was.
TEST_P(RadiatorOverheatOutside, TheFirstPageStaysWithItsStepMarked)
{
    doc.In<RadiatorInput>().tc = GetParam().tc;
    ComputeAndDraw();
    Continue();
    // An abandoned calculation stays at stage 0 and draws no hint to continue.
    EXPECT_TRUE(view.Results.Abandoned);
    EXPECT_EQ(doc.Stage, 0);
    EXPECT_TRUE(Drawn("(МЕТОД ПОСЛЕДОВАТЕЛЬНЫХ ПРИБЛИЖЕНИЙ)"));
    EXPECT_TRUE(Drawn("Страница: 1"));
    const DrawnItem marked = Find(std::string(GetParam().overheat) +
                                  " °C: в условиях свободной конвекции должно быть от 10 до 50 °C;");
    EXPECT_EQ(marked.colour, view.Colours.WarningColour);
    EXPECT_EQ(marked.x, view.StepX);
    // The warning must be drawn between the overheat formula's picture and the next step's
    // heading.
    EXPECT_GT(marked.y, Find("tstc_11.bmp").y); // under the step's formula
    EXPECT_LT(marked.y, Find("4) Необходимо выбрать площадь основания радиатора").y);
    EXPECT_EQ(Find("расчет остановлен.").colour, view.Colours.WarningColour);
    EXPECT_EQ(Find("Расчет остановлен: введите новые исходные данные.").colour, view.Colours.WarningColour);
    EXPECT_FALSE(Drawn("Нажмите 'Продолжить расчет'"));
}

// tc = 70 gives (100 − 70 − 24) / 1.2 = 5, and tc = 10 gives 66 / 1.2 = 55, both outside 10 to 50
// °C.
INSTANTIATE_TEST_SUITE_P(BelowAndAbove, RadiatorOverheatOutside,
                         ::testing::Values(OverheatOutside{70, "(ts − tс)′ = 5"},
                                           OverheatOutside{10, "(ts − tс)′ = 55"}));

TEST_F(Radiator, AnOverheatOutsideTheChartAbandonsTheCalculationAndKeepsTheInputs)
{
    doc.In<RadiatorInput>().tc = 70;
    ComputeAndDraw();
    EXPECT_EQ(r.tsTc1, 5);
    // Page 1 is drawn normally; the range is checked only on the first continue, which then shows
    // the error and stops further continuing.
    EXPECT_TRUE(CanContinue(view));
    EXPECT_FALSE(Drawn("расчет остановлен."));
    Continue();
    EXPECT_FALSE(CanContinue(view));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].icon, MessageIcon::PlainError);
    EXPECT_EQ(prompts.shown[0].text, "Значение (ts − tс) в условиях свободной конвекции\r"
                                     "не может быть меньше 10 или больше 50!\r"
                                     "Необходимо ввести новые исходные значения!\r");
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(CodeNumber(doc.PracticeType), 10);
    // Once abandoned, further continues ask nothing and show no second message.
    Continue(3);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(prompts.shown.size(), 1u);

    // Save keeps the whole block; opening it starts the calculation afresh.
    const Bytes saved = StoreCalculation(doc);
    CQORDoc opened;
    // The saved block carries the inputs, including the out-of-range tc.
    ASSERT_EQ(LoadCalculation(opened, saved, prompts, "r.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(CodeNumber(opened.PracticeType), 10);
    EXPECT_EQ(opened.In<RadiatorInput>().tc, 70);
    EXPECT_EQ(opened.In<RadiatorInput>().Ai, 0.000196);
    // Resetting the stage and recomputing clears the abandoned state, so the calculation can be
    // continued again.
    doc.Stage = 0;
    ComputeAndDraw();
    EXPECT_FALSE(view.Results.Abandoned);
    EXPECT_TRUE(CanContinue(view));
    EXPECT_FALSE(Drawn("расчет остановлен."));
}

TEST_F(Radiator, AnUndefinedOverheatFailsItsCheck)
{
    // A NaN resistance makes the overheat NaN, which lies in no range, so the calculation is
    // abandoned before any dialog is asked.
    doc.In<RadiatorInput>().Rk = std::nan("");
    ComputeAndDraw();
    Continue();
    EXPECT_TRUE(view.Results.Abandoned);
    EXPECT_TRUE(prompts.asked.empty());
}

class RadiatorOverheatLimit : public Radiator, public ::testing::WithParamInterface<double> {};

TEST_P(RadiatorOverheatLimit, PassesTheCheck)
{
    // Both bounds are inclusive: 64 gives (100 − 64 − 24) / 1.2 = 10, and 16 gives 60 / 1.2 = 50.
    doc.In<RadiatorInput>().tc = GetParam(); // 100 − tс − 24 over 1.2
    ComputeAndDraw();
    Continue();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"base"});
}

INSTANTIATE_TEST_SUITE_P(TenAndFifty, RadiatorOverheatLimit, ::testing::Values(64.0, 16.0));

// A type, a profile outside that type's range to be refused, and one inside it to be taken, plus
// the start of the expected refusal message.
struct ProfileCase {
    int type;
    int refusedProfile;
    int fittingProfile;
    const char* firstLine;
};

class RadiatorProfileLoop : public Radiator, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(RadiatorProfileLoop, AProfileOfAnotherTypeIsAskedAgain)
{
    prompts.Script("base", {test::Given({80, 50, 2})});
    prompts.Script("type", {test::Given(GetParam().type)});
    // The first profile is refused with a message and the dialog is asked again; the second answer
    // is taken without leaving stage 3.
    prompts.Script("profile", {test::Given(GetParam().refusedProfile), test::Given(GetParam().fittingProfile)});
    ComputeAndDraw();
    Continue(3);
    EXPECT_EQ(prompts.refused, std::vector<std::string>{"profile"});
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.starts_with(GetParam().firstLine)) << prompts.shown[0].text;
    EXPECT_TRUE(prompts.shown[0].text.ends_with("Повторите выбор снова, если невозможно\r"
                                                "уложиться в этот диапазон измените исходные данные!\r"));
    EXPECT_EQ(r.ProfileNumber, GetParam().fittingProfile);
    EXPECT_EQ(doc.Stage, 3);
}

// The ranges are those the messages name: plate 12 only, ribbed 9 to 11, pins 1 to 8.
INSTANTIATE_TEST_SUITE_P(
    Types, RadiatorProfileLoop,
    ::testing::Values(ProfileCase{PlateRadiator, 11, 12,
                                  "Вы определили тип радиатора как пластинчатый!\rВыбранная зона должна быть равна 12!\r"},
                      ProfileCase{RibbedRadiator, 8, 9,
                                  "Вы определили тип радиатора как ребристый!\r"
                                  "Выбранная зона должна лежать в диапазоне 9-11!\r"},
                      ProfileCase{PinRadiator, 12, 8,
                                  "Вы определили тип радиатора как игольчато-штыревой!\r"
                                  "Выбранная зона должна лежать в диапазоне 1-8!\r"}));

TEST_F(Radiator, ATypeNoRadioShowsCountsAsThePlate)
{
    prompts.Script("base", {test::Given({80, 50, 2})});
    // 7 matches none of the type radios, and the page then treats the choice as a plate.
    prompts.Script("type", {test::Given(7)});
    ComputeAndDraw();
    Continue(2);
    EXPECT_EQ(r.Type, PlateRadiator);
    EXPECT_TRUE(Drawn("1) Выбран радиатор пластинчатый"));
}

TEST_F(Radiator, EightContinuesLeadBackToPageOne)
{
    GoTo(8);
    // The second approximation asks for type and profile again but not for the material, so the
    // material and β are asked once each.
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"base", "type", "profile", "material", "beta",
                                                   "type", "profile"}));
    EXPECT_EQ(doc.Stage, 0);
    // Back on page 1, the first-approximation values are drawn again.
    EXPECT_EQ(r.tiTc, 36);
    EXPECT_EQ(r.tsTc1, 30);
    EXPECT_TRUE(Drawn("Страница: 1"));
    EXPECT_TRUE(Drawn("36"));
    EXPECT_TRUE(Drawn("30"));
}

TEST_F(Radiator, SecondApproximationWithTheModelsBeta)
{
    GoTo(4);
    // No library in the working directory: the built-in list, said once.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.ends_with(
        "KoifTep.mat» не найдена или не открывается, используется встроенный список."));
    ASSERT_FALSE(RecordsOf(prompts.Asked("material").back()).empty());
    EXPECT_EQ(r.MaterialIndex, 0);
    EXPECT_EQ(r.MaterialName, RecordsOf(prompts.Asked("material").back())[0].name);
    EXPECT_EQ(r.lambda, RecordsOf(prompts.Asked("material").back())[0].value);
    // B = αэф′ · A / (λ · δ) with αэф′ = 100, A = 0.004 and δ = 0.002 from the 80 × 50 × 2 base;
    // AreaRatio is the element's area over the base's.
    EXPECT_DOUBLE_EQ(r.B, 100 * 0.004 / (r.lambda * 0.002));
    EXPECT_DOUBLE_EQ(r.AreaRatio, 0.000196 / 0.004);
    EXPECT_TRUE(Drawn("Выбран материал - " + r.MaterialName));

    Continue();
    const auto& beta = prompts.asked.back();
    EXPECT_EQ(beta.name, "beta");
    EXPECT_EQ(beta.shown, (std::vector<double>{r.B, r.AreaRatio}));
    // The dialog proposes the model's β rounded to two decimals, which the next line checks by
    // multiplying by 100.
    EXPECT_NEAR(beta.values[0].opening, SpreadingFactor(r.B, r.AreaRatio), 0.005);
    EXPECT_DOUBLE_EQ(beta.values[0].opening * 100, std::round(beta.values[0].opening * 100));
    // (ts − tc)″ = 36 / β″, and αэф″ = Φ / ((ts − tc)″ · A) with Φ = 12.
    EXPECT_DOUBLE_EQ(r.tsTc2, 36 / beta.values[0].opening);
    Continue();
    EXPECT_DOUBLE_EQ(r.alpha2, 12 / (r.tsTc2 * 0.004));
}

TEST_F(Radiator, ABetaThatIsNotPositiveIsAskedAgain)
{
    // Zero and negative β are refused, each asking again; 1.5 then gives (ts − tc)″ = 36 / 1.5 =
    // 24.
    prompts.Script("beta", {test::Given(0), test::Given(-1), test::Given(1.5)});
    GoTo(5);
    EXPECT_EQ(prompts.refused, (std::vector<std::string>{"beta", "beta"}));
    EXPECT_EQ(r.beta2, 1.5);
    EXPECT_EQ(r.tsTc2, 24);
    EXPECT_TRUE(Drawn("1) Во втором приближении значение β″ выбрано ⇒ 1.5"));
    EXPECT_TRUE(Drawn("24"));
}

TEST_F(Radiator, NoMaterialChosenIsAskedAgainFromTheLibraryFile)
{
    // WriteMaterialLibrary is expected to return a falsy value on success.
    ASSERT_TRUE(!WriteMaterialLibrary(dir.Path() / "KoifTep.mat", "caption", {{"Медь", 390}, {"Сталь", 45}}));
    // -1 stands for no record chosen and is refused with a message; index 1 then picks Сталь with
    // λ 45.
    prompts.Script("material", {test::Given(-1), test::Given(1)});
    GoTo(4);
    EXPECT_EQ(prompts.refused, std::vector<std::string>{"material"});
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Вы не выбрали материал радиатора!\rПожалуйста повторите!\r");
    EXPECT_EQ(r.MaterialName, "Сталь");
    EXPECT_EQ(r.lambda, 45);
    EXPECT_TRUE(Drawn("Коэф-т теплопроводности - 45"));
}

class RadiatorDamagedLibrary : public Radiator, public ::testing::WithParamInterface<Bytes> {};

// A conductivity at or below zero would make B negative or infinite: such a library is as damaged
// as a broken file.
TEST_P(RadiatorDamagedLibrary, OffersTheBuiltInList)
{
    // Any of the damaged files leads to the built-in records being offered, and B stays positive.
    ASSERT_FALSE(WriteFileAtomically(dir.Path() / "KoifTep.mat", GetParam()));
    GoTo(4);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.ends_with("KoifTep.mat» повреждена, используется встроенный список."));
    EXPECT_EQ(RecordsOf(prompts.Asked("material").back()), BuiltinMaterialLibrary(MaterialLibraryKind::Conductivity).records);
    EXPECT_GT(r.B, 0);
}

// The three cases are a file too short or malformed to read, a negative conductivity, and one
// record of zero conductivity among valid ones.
INSTANTIATE_TEST_SUITE_P(Files, RadiatorDamagedLibrary,
                         ::testing::Values(Bytes{'Q', 'O', 'R', '4', ' ', 'b', 'r', 'o', 'k', 'e', 'n'},
                                           EncodeMaterialLibrary("своя", {{"Сталь", -5}}),
                                           EncodeMaterialLibrary("своя", {{"Медь", 390}, {"Воздух", 0}})));

// The old program drew β and δ in a symbol font, which shows them as "-в" and "б" elsewhere.
TEST_F(Radiator, EveryPageWritesBetaAndDeltaAsGreekLetters)
{
    const std::vector<std::vector<std::string>> greek = {
        {"3) Безразмерная величина β, связывает среднюю", "   В первом приближении β′ выбирается 1,2.",
         "   δ лежит в пределах 1 - 50 мм"},
        {}, {}, {"δ = 0.002 м", "h2 = h1 − δ ⇒ 0.03 м"},
        {"определить коэффициент β″ во втором приближении"},
        {"1) Во втором приближении значение β″ выбрано ⇒ 1.5", "3) На основании уточненной температуры (ts − tс)″"},
        {}, {"δ = 0.002 м"}};
    prompts.Script("base", {test::Given({80, 50, 2})});
    prompts.Script("type", {test::Given(PinRadiator), test::Given(PinRadiator)});
    prompts.Script("profile", {test::Given(1), test::Given(1)});
    prompts.Script("beta", {test::Given(1.5)});
    ComputeAndDraw();
    for (std::size_t stage = 0; stage < greek.size(); ++stage) {
        for (const std::string& text : greek[stage])
            EXPECT_TRUE(Drawn(text)) << "page " << stage + 1 << ": " << text;
        for (const DrawnItem& item : surface.Items())
            for (const char* standIn : {"-в", "в''", " б ", "б =", "б1"})
                EXPECT_EQ(item.text.find(standIn), std::string::npos) << "page " << stage + 1 << ": " << item.text;
        Continue();
    }
}

// A chosen type and profile, and the dimension lines page 4 must list in order.
struct DimensionCase {
    int type;
    int profile;
    std::vector<std::string> lines;
};

class RadiatorDimensions : public Radiator, public ::testing::WithParamInterface<DimensionCase> {};

TEST_P(RadiatorDimensions, PageFourListsTheProfile)
{
    prompts.Script("type", {test::Given(GetParam().type)});
    prompts.Script("profile", {test::Given(GetParam().profile)});
    prompts.Script("base", {test::Given({80, 50, 2})});
    ComputeAndDraw();
    Continue(3);
    std::vector<std::string> listed;
    // Only lines at x = 10 ending in " м" are counted, which picks out the dimension list.
    for (const DrawnItem& item : surface.Items())
        if (item.text.ends_with(" м") && item.x == 10)
            listed.push_back(item.text);
    EXPECT_EQ(listed, GetParam().lines);
}

// A plate lists just the base; ribbed profiles add h1, h2 = h1 − δ, δ1 and Sш, for example 0.012 −
// 0.002 = 0.01 for profile 11; pin profiles add Sш and d in place of δ1.
INSTANTIATE_TEST_SUITE_P(
    Profiles, RadiatorDimensions,
    ::testing::Values(
        DimensionCase{PlateRadiator, 12, {"L1 = 0.08 м", "L2 = 0.05 м", "δ = 0.002 м"}},
        DimensionCase{RibbedRadiator, 10,
                      {"L1 = 0.08 м", "L2 = 0.05 м", "δ = 0.002 м", "h1 = 0.02 м", "h2 = h1 − δ ⇒ 0.018 м",
                       "δ1 = 0.001 м", "Sш = 0.01 м"}},
        DimensionCase{RibbedRadiator, 11,
                      {"L1 = 0.08 м", "L2 = 0.05 м", "δ = 0.002 м", "h1 = 0.012 м", "h2 = h1 − δ ⇒ 0.01 м",
                       "δ1 = 0.001 м", "Sш = 0.01 м"}},
        DimensionCase{PinRadiator, 4,
                      {"L1 = 0.08 м", "L2 = 0.05 м", "δ = 0.002 м", "h1 = 0.0125 м", "h2 = h1 − δ ⇒ 0.0105 м",
                       "Sш = 0.007 м", "d = 0.002 м"}},
        DimensionCase{PinRadiator, 5,
                      {"L1 = 0.08 м", "L2 = 0.05 м", "δ = 0.002 м", "h1 = 0.032 м", "h2 = h1 − δ ⇒ 0.03 м",
                       "Sш = 0.007 м", "d = 0.0025 м"}},
        DimensionCase{PinRadiator, 1,
                      {"L1 = 0.08 м", "L2 = 0.05 м", "δ = 0.002 м", "h1 = 0.032 м", "h2 = h1 − δ ⇒ 0.03 м",
                       "Sш = 0.007 м", "d = 0.0025 м"}}));

TEST_F(Radiator, PagesThreeAndFourShowTheChosenTypesPicture)
{
    pictures.Add("RAD_IS.bmp", 200, 100);
    GoTo(2);
    EXPECT_TRUE(Drawn("1) Выбран радиатор игольчато-штыревой"));
    // The type's picture is drawn 16 px below its heading line.
    EXPECT_EQ(Find("RAD_IS.bmp").y, Find("1) Выбран радиатор игольчато-штыревой").y + 16);
    EXPECT_TRUE(Drawn("F_11.bmp"));
    EXPECT_TRUE(Drawn("100"));
    Continue();
    EXPECT_TRUE(Drawn("1) В первом приближении выбран радиатор игольчато-штыревой"));
    EXPECT_TRUE(Drawn("RAD_IS.bmp"));
    // Four more continues reach the second approximation's page, which repeats the choice with its
    // own wording.
    Continue(4);
    EXPECT_TRUE(Drawn("1) Во втором приближении выбран радиатор игольчато-штыревой"));
    EXPECT_TRUE(Drawn("2) Если неообходимо провести корректировку данных"));
}

// A ribbed radiator of 60 × 125 × 2 mm, profile 9, of the given built-in conductivity, each of
// its dialogs answered so however often it is asked.
void ScriptRibbed60x125(test::ScriptedPrompts& prompts, int material)
{
    prompts.Script("base", {test::Given({60, 125, 2})});
    prompts.Script("material", {test::Given(material)});
    // Twelve passes are scripted so that every repeated second approximation finds answers
    // waiting. The base gives A = 0.06 × 0.125 = 0.0075 m².
    for (int pass = 0; pass < 12; ++pass) {
        prompts.Script("type", {test::Given(RibbedRadiator), test::Given(RibbedRadiator)});
        prompts.Script("profile", {test::Given(9), test::Given(9)});
    }
}

// 11.7 W with no resistances of its own: (tи − tс) = 60 °C is left for the base.
constexpr RadiatorInput kStainlessElement{11.7, 0.000146, 0, 0, 100, 40};
constexpr int kAluminium = 0;
constexpr int kStainless = 10; // Сталь 1Х18Н9Т, λ 15.7
// The warning when the β″ chosen and the consistent β″ differ by more than 5 %.
const char* const kBetaOff = "Значение β″ = 2.6 расходится с согласованным β″ = 9.43 более чем на 5 %";

// `openings` lists every proposal of the β″ dialog in order, one per pass.
struct ConsistencyCase {
    const char* name;
    RadiatorInput input;
    int material;
    std::vector<double> openings; // where the β″ dialog opens at each pass
    double overheat;              // (ts − tс)″ of the pass taken as the answer
};

class RadiatorConsistency : public Radiator, public ::testing::WithParamInterface<ConsistencyCase> {
protected:
    // Whether the practice's registry entry counts the calculation as answered for the current
    // results.
    bool Answered() const { return FindPractice(kRadiatorCode)->answered(doc, view.Results); }
};

// The second approximation is passed again until β″ agrees with the overheat it gives: β of the
// spreading model for the B″ of that overheat within 5 % of β″ itself.
TEST_P(RadiatorConsistency, TheAnswerIsThePassWhoseBetaAgreesWithItsOverheat)
{
    const ConsistencyCase& c = GetParam();
    doc.In<RadiatorInput>() = c.input;
    ScriptRibbed60x125(prompts, c.material);
    ComputeAndDraw();
    Continue(kRadiatorLastStage);
    // The loop is bounded at 40 extra continues so that a calculation which never becomes answered
    // fails the assertion rather than hanging.
    for (int i = 0; i < 40 && !Answered(); ++i)
        Continue();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(doc.Stage, kRadiatorLastStage);
    std::vector<double> openings;
    for (const Question& beta : prompts.Asked("beta"))
        openings.push_back(beta.values[0].opening);
    EXPECT_EQ(openings, c.openings);
    EXPECT_NEAR(r.tsTc2, c.overheat, 0.005);
    // Once answered, no β″ mismatch warning may be left on the page, and the next continue returns
    // to page 1.
    for (const DrawnItem& item : surface.Items())
        EXPECT_FALSE(item.text.starts_with("Значение β″")) << item.text;
    Continue();
    EXPECT_EQ(doc.Stage, 0);
}

// Aluminium agrees on the first pass. Stainless needs a second pass: 2.6 is off, then 9.43 gives
// (ts − tc)″ = 60 / 9.43 ≈ 6.36.
INSTANTIATE_TEST_SUITE_P(
    Bases, RadiatorConsistency,
    ::testing::Values(ConsistencyCase{"AluminiumExample", RadiatorExample(), kAluminium, {1.18}, 36 / 1.18},
                      ConsistencyCase{"Aluminium", kStainlessElement, kAluminium, {1.12}, 60 / 1.12},
                      ConsistencyCase{"Stainless", kStainlessElement, kStainless, {2.6, 9.43}, 60 / 9.43}),
    [](const ::testing::TestParamInfo<ConsistencyCase>& info) { return std::string(info.param.name); });

TEST_F(Radiator, ABetaOffItsOwnOverheatIsSaidAndProposedAgain)
{
    doc.In<RadiatorInput>() = kStainlessElement;
    ScriptRibbed60x125(prompts, kStainless);
    ComputeAndDraw();
    Continue(kRadiatorLastStage);
    // The first pass takes β″ = 2.6, so (ts − tc)″ = 60 / 2.6; the page warns and proposes 9.43
    // for the next pass.
    EXPECT_NEAR(r.tsTc2, 60 / 2.6, 1e-9);
    EXPECT_EQ(Find(kBetaOff).colour, view.Colours.WarningColour);
    EXPECT_EQ(Find("Нажмите 'Продолжить расчет' для следующего приближения с β″ = 9.43").colour,
              view.Colours.WarningColour);
    Continue();
    // Continuing restarts the second approximation at stage 5, with the β″ dialog opening at 9.43.
    EXPECT_EQ(doc.Stage, 5);
    const Question& beta = prompts.asked.back();
    EXPECT_EQ(beta.name, "beta");
    EXPECT_EQ(beta.values[0].opening, 9.43);
    // B″ of the consistent β, whose curve on the chart passes through the point marked.
    EXPECT_NEAR(SpreadingFactor(beta.shown[0], beta.shown[1]), 9.43, 0.005);
    // The area ratio is 0.000146 / 0.0075 for the 60 × 125 base.
    EXPECT_DOUBLE_EQ(beta.shown[1], 0.000146 / 0.0075);
    EXPECT_TRUE(Drawn("1) В приближении 3 значение β″ выбрано ⇒ 9.43"));
}

TEST_F(Radiator, ABetaThatNeverAgreesGivesUpAfterTenPasses)
{
    doc.In<RadiatorInput>() = kStainlessElement;
    ScriptRibbed60x125(prompts, kStainless);
    for (int pass = 0; pass < 10; ++pass)
        prompts.Script("beta", {test::Given(2.6)});
    ComputeAndDraw();
    // After the first arrival at the last stage, each further pass takes three continues, so 9 × 3
    // reach the tenth pass.
    Continue(kRadiatorLastStage + 9 * 3);
    EXPECT_EQ(doc.Stage, kRadiatorLastStage);
    EXPECT_EQ(prompts.Asked("beta").size(), 10u);
    // After ten passes the calculation is counted as answered with both warnings drawn, and the
    // next continue asks for no further β.
    EXPECT_TRUE(FindPractice(kRadiatorCode)->answered(doc, view.Results));
    EXPECT_EQ(Find(kBetaOff).colour, view.Colours.WarningColour);
    EXPECT_EQ(Find("β″ не устанавливается: 10 приближений не дали согласованного значения").colour,
              view.Colours.WarningColour);
    Continue();
    EXPECT_EQ(doc.Stage, 0);
    EXPECT_EQ(prompts.Asked("beta").size(), 10u);
}

// `marked` says whether the check's line is in the warning colour and counted as a marked step.
struct FinCheckCase {
    const char* name;
    RadiatorInput input;
    int type;
    int profile;
    double check;     // αэф″ of the fin array, NaN where there is none
    std::string line; // under step 1 of page 8, empty where there is none
    bool marked;
};

class RadiatorFinCheck : public Radiator, public ::testing::WithParamInterface<FinCheckCase> {};

// A base of 60 × 125 × 2 mm of aluminium. The chosen ribbed profile's αэф″ by the fin array is
// written under the profile in the comment colour within 30 % of the page's, in the warning
// colour and counted beyond; a plate or pin radiator has no second method.
TEST_P(RadiatorFinCheck, PageEightComparesTheChosenProfile)
{
    const FinCheckCase& c = GetParam();
    doc.In<RadiatorInput>() = c.input;
    prompts.Script("base", {test::Given({60, 125, 2})});
    prompts.Script("material", {test::Given(kAluminium)});
    prompts.Script("type", {test::Given(c.type), test::Given(c.type)});
    prompts.Script("profile", {test::Given(c.profile), test::Given(c.profile)});
    ComputeAndDraw();
    Continue(kRadiatorLastStage);
    ASSERT_TRUE(FindPractice(kRadiatorCode)->answered(doc, view.Results));
    // NaN is checked apart from the comparison because NaN never compares equal.
    if (std::isnan(c.check)) {
        EXPECT_TRUE(std::isnan(r.alphaCheck)) << r.alphaCheck;
    } else {
        EXPECT_NEAR(r.alphaCheck, c.check, 0.01);
    }
    const auto checkLines = std::ranges::count_if(
        surface.Items(), [](const DrawnItem& item) { return item.text.starts_with("Проверка другим методом"); });
    EXPECT_EQ(checkLines, c.line.empty() ? 0 : 1);
    if (!c.line.empty()) {
        EXPECT_EQ(Find(c.line).colour, c.marked ? view.Colours.WarningColour : view.Colours.CommentColour);
    }
    // A comparison beyond 30 % adds exactly one marked step for the stage.
    EXPECT_EQ(StepsMarked(view.Results.RangesLeft, view.Results.Checks, doc.Stage), c.marked ? 1u : 0u);
}

const double kNoCheck = std::nan("");

INSTANTIATE_TEST_SUITE_P(
    Profiles, RadiatorFinCheck,
    ::testing::Values(
        // αэф″ = 52.44 at (ts − tс)″ = 30.5 °C against 54.90: -4 %.
        FinCheckCase{"Example", RadiatorExample(), RibbedRadiator, 9, 54.90,
                     "Проверка другим методом (Бар-Коэна–Розенау): αэф″ = 54.9 Вт/(м²·К), отличие -4 %", false},
        // αэф″ = 29.12 at 53.6 °C: profile 9 gives off more than twice what the element needs.
        FinCheckCase{"Oversized", kStainlessElement, RibbedRadiator, 9, 63.54,
                     "Проверка другим методом (Бар-Коэна–Розенау): αэф″ = 63.5 Вт/(м²·К), отличие -54 %", true},
        FinCheckCase{"Pin", RadiatorExample(), PinRadiator, 1, kNoCheck, "", false},
        FinCheckCase{"Plate", RadiatorExample(), PlateRadiator, 12, kNoCheck, "", false}),
    [](const ::testing::TestParamInfo<FinCheckCase>& info) { return std::string(info.param.name); });

// β of the equivalent-disc model against the published table of the chart.
TEST(SpreadingFactor, AgreesWithTheChartsTable)
{
    // Rows are area ratios and columns are B values; every cell must agree within 0.01.
    const double ratios[] = {0.01, 0.05, 0.1, 0.2, 0.3, 0.55};
    const double Bs[] = {0.1, 1, 2, 5, 10};
    const double table[6][5] = {{1.03, 1.28, 1.56, 2.36, 3.59}, {1.02, 1.16, 1.32, 1.75, 2.40},
                                {1.01, 1.11, 1.22, 1.51, 1.94}, {1.01, 1.06, 1.12, 1.29, 1.53},
                                {1.00, 1.04, 1.08, 1.18, 1.33}, {1.00, 1.01, 1.02, 1.05, 1.10}};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(SpreadingFactor(Bs[j], ratios[i]), table[i][j], 0.01) << Bs[j] << " " << ratios[i];
}

TEST(SpreadingFactor, EdgesOfTheModel)
{
    // With an area ratio of 1 or B = 0 the model gives no spreading (β = 1); with an area ratio of
    // 0 it diverges.
    EXPECT_EQ(SpreadingFactor(5, 1), 1);
    EXPECT_EQ(SpreadingFactor(0, 0.2), 1);
    EXPECT_TRUE(std::isinf(SpreadingFactor(5, 0)));
}

// The β that gives back the B it was found for: for a thin stainless base far above the chart's
// top, for an aluminium one near its bottom; 1 where the model gives 1 whatever B.
TEST(SpreadingFactor, ConsistentBetaGivesBackItsOwnB)
{
    // Each pair is B per unit β and the area ratio: for example 11.7 / (60 · 15.7 · 0.002) for the
    // stainless base, whose consistent β is about 9.434.
    const double cases[][2] = {{11.7 / (60 * 15.7 * 0.002), 0.000146 / 0.0075}, {12 / (36 * 230 * 0.002), 0.0261}};
    for (const auto& [bPerBeta, areaRatio] : cases) {
        const double beta = ConsistentSpreadingFactor(bPerBeta, areaRatio);
        // The consistent β is a fixed point: feeding B = bPerBeta · β back into the model returns
        // the same β.
        EXPECT_NEAR(SpreadingFactor(bPerBeta * beta, areaRatio), beta, 1e-9) << bPerBeta;
    }
    EXPECT_NEAR(ConsistentSpreadingFactor(11.7 / (60 * 15.7 * 0.002), 0.000146 / 0.0075), 9.434, 0.001);
    EXPECT_EQ(ConsistentSpreadingFactor(5, 1), 1);
    EXPECT_EQ(ConsistentSpreadingFactor(0, 0.2), 1);
}

TEST(RadiatorFile, BlockIsTheSixInputsInOrder)
{
    CQORDoc doc;
    doc.In<RadiatorInput>() = {12, 0.000196, 0.8, 1.2, 100, 40};
    ArchiveWriter out;
    StoreRadiatorBlock(doc, out);
    // The block is the six doubles in field order, copied as raw native bytes, 48 bytes in all.
    Bytes expected(48);
    const double values[] = {12, 0.000196, 0.8, 1.2, 100, 40};
    std::memcpy(expected.data(), values, sizeof values);
    EXPECT_EQ(out.Data(), expected);

    CQORDoc loaded;
    loaded.Stage = 5;
    ArchiveReader in(expected);
    LoadRadiatorBlock(loaded, in, FileVersion::V4);
    // Loading a V4 block consumes exactly those 48 bytes.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(loaded.In<RadiatorInput>().tc, 40);
    EXPECT_EQ(loaded.In<RadiatorInput>().Ai, 0.000196);
}

TEST(RadiatorFile, OlderVersionsHaveNoBlockAndOpeningStartsOnPageOne)
{
    // Files of V2 and V3 hold no radiator block, so nothing is read and the inputs keep their
    // prior values.
    for (FileVersion version : {FileVersion::V2, FileVersion::V3}) {
        CQORDoc doc;
        doc.In<RadiatorInput>().tc = 7;
        const Bytes nothing;
        ArchiveReader in(nothing);
        LoadRadiatorBlock(doc, in, version);
        EXPECT_EQ(doc.In<RadiatorInput>().tc, 7);
    }
    CQORDoc saved;
    saved.PracticeType = kRadiatorCode;
    saved.In<RadiatorInput>() = RadiatorExample();
    saved.Stage = 6;
    CQORDoc opened;
    opened.Stage = 4;
    test::ScriptedPrompts prompts;
    // Loading a whole calculation resets the stage to 0 and requests a recompute, whatever stage
    // was saved.
    ASSERT_EQ(LoadCalculation(opened, StoreCalculation(saved), prompts, "r.qor"), LoadOutcome::Loaded);
    EXPECT_EQ(opened.Stage, 0);
    EXPECT_EQ(opened.RecomputeNeeded, 1);
    EXPECT_EQ(opened.In<RadiatorInput>().Phi, 12);
}

// The dialogs mark their points in the plot frames that the chart sources were drawn with.
TEST(RadiatorCharts, SourcesDeclareTheFramesTheDialogsUse)
{
    const std::pair<const char*, ChartFrame> charts[] = {
        {"383-type-chart.svg", kTypeChart}, {"385-alpha-chart.svg", kAlphaChart}, {"387-beta-chart.svg", kBetaChart}};
    for (const auto& [file, frame] : charts) {
        std::ifstream source(std::string(QOR_SOURCE_DIR) + "/resources/artwork/practice11/" + file);
        std::stringstream text;
        text << source.rdbuf();
        std::ostringstream expected;
        // Each SVG must contain this exact line, built from the frame's pixel edges and axis
        // ranges.
        expected << "frame: " << frame.left << ' ' << frame.top << ' ' << frame.right << ' ' << frame.bottom << "; x "
                 << frame.x0 << " to " << frame.x1 << (frame.logX ? " (logarithmic)" : "") << "; y " << frame.y0
                 << " to " << frame.y1 << '\n';
        EXPECT_NE(text.str().find(expected.str()), std::string::npos) << file << ": " << expected.str();
    }
    // The axis maximum (50000, 45) maps to the frame's top-right corner.
    const ChartPoint corner = PlotPoint(kTypeChart, 50000, 45);
    EXPECT_DOUBLE_EQ(corner.x, kTypeChart.right);
    EXPECT_DOUBLE_EQ(corner.y, kTypeChart.top);
    // On the logarithmic x axis, 1000 sits one decade along a span that reaches 50000 over a
    // factor of 500, so from a start of 100: 40 + 392 · log10(10) / log10(500).
    EXPECT_DOUBLE_EQ(PlotPoint(kTypeChart, 1000, 0).x, 40 + 392 * std::log10(10) / std::log10(500));
}

TEST(RadiatorProfiles, TableAsTheListShowsIt)
{
    const auto& table = RadiatorProfileTable();
    // Profile fields are display strings with comma decimals, matching the dialog's table.
    EXPECT_STREQ(table[0].d, "2,5");
    EXPECT_STREQ(table[10].h, "12,5");
    EXPECT_STREQ(table[11].h, "-");
    EXPECT_EQ(RadiatorProfile(4).h1, 0.0125);
    EXPECT_EQ(RadiatorProfile(12).h1, 0);
    // Each profile number from 1 to 12 must fit exactly one of the three types.
    for (int number = 1; number <= 12; ++number)
        EXPECT_EQ(ProfileFitsType(number, PlateRadiator) + ProfileFitsType(number, RibbedRadiator) +
                      ProfileFitsType(number, PinRadiator),
                  1)
            << number;
}

} // namespace
} // namespace qor

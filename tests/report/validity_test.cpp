/*
 * Checks the range and method-check functions on fixed values. Holds tests a value against a
 * ValidityRange, and WarningLine and ConsoleWarning write the page and console text for a range
 * left. StepsMarked, RangesOnPage, ChecksOnPage and DisagreeingOnPage choose what a page shows and
 * counts. CheckLine, ChecksAgree and CheckDifference compare a result with a second method. A
 * range or check without a page counts on every page.
 */
#include "report/method_check.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(Validity, TheLinesWriteTheValueAsThePageAndTheBoundsInItsExponentStyle)
{
    // Each case holds a range, a value outside it, the expected page line and the expected console
    // line. The last case carries its own text, which replaces the standard page line while the
    // console line stays standard.
    const struct {
        ValidityRange range;
        double value;
        const char* line;
        const char* console;
    } cases[] = {
        {{6, "Gr·Pr", 8e5, kOpenBound, "формула вязкостно-гравитационного режима"}, 66.4181,
         "Вне области применимости: Gr·Pr = 66.4181 (формула вязкостно-гравитационного режима для Gr·Pr ≥ 8·10⁵)",
         "step 6: Gr·Pr = 66.4181 outside [8e5, inf)"},
        {{5, "Gr·Pr", -kOpenBound, 1e13, "закон 1/3 степени"}, 2.5e13,
         "Вне области применимости: Gr·Pr = 2.5E+13 (закон 1/3 степени для Gr·Pr ≤ 10¹³)",
         "step 5: Gr·Pr = 2.5e+13 outside (-inf, 1e13]"},
        {{2, "t_m", -50, 140, "таблица свойств воздуха"}, -60,
         "Вне области применимости: tm = -60 (таблица свойств воздуха для -50 ≤ tm ≤ 140)",
         "step 2: t_m = -60 outside [-50, 140]"},
        {{9, "x", 2.5e-5, kOpenBound, "проба"}, 0,
         "Вне области применимости: x = 0 (проба для x ≥ 2.5·10⁻⁵)", "step 9: x = 0 outside [2.5e-5, inf)"},
        {{5, "t_ВЫХ − t_вх", 0, kOpenBound, "баланс", 1, "нагрев отрицателен"}, -34, "нагрев отрицателен",
         "step 5: t_ВЫХ − t_вх = -34 outside [0, inf)"},
    };
    for (const auto& c : cases) {
        // Holds must reject each value before its lines are compared. A kOpenBound side shows as
        // inf on the console, and the page names only the other bound.
        EXPECT_FALSE(Holds(c.range, c.value)) << c.line;
        EXPECT_EQ(WarningLine({c.range, c.value}), c.line);
        EXPECT_EQ(ConsoleWarning({c.range, c.value}), c.console);
    }
}

TEST(Validity, BoundsBelongToTheRangeAndNothingHoldsANaN)
{
    // Both bounds are inside the range, so −50 and 140 hold while −50.001 and 140.001 do not. A
    // NaN fails every comparison and so never holds.
    const ValidityRange range{1, "t", -50, 140, "таблица"};
    for (const double inside : {-50.0, 0.0, 140.0})
        EXPECT_TRUE(Holds(range, inside)) << inside;
    for (const double outside : {-50.001, 140.001, std::nan("")})
        EXPECT_FALSE(Holds(range, outside)) << outside;
}

TEST(Validity, ThePageCountsItsStepsOnce)
{
    const ValidityRange everyPage{6, "Gr·Pr", 8e5, kOpenBound, "формула"};
    const ValidityRange sameStep{6, "Nu", 3.66, kOpenBound, "формула"};
    const ValidityRange secondPage{4, "t_В", -50, 140, "таблица", 2};
    // everyPage and sameStep share step 6, so page 0 counts them as one step. secondPage belongs
    // to page 2 only and adds a second step there. RangesOnPage lists ranges, not steps, so page 1
    // returns both step-6 ranges.
    const std::vector<RangeLeft> left{{everyPage, 1}, {sameStep, 2}, {secondPage, 200}};
    EXPECT_EQ(StepsMarked(left, {}, 0), 1u);
    EXPECT_EQ(StepsMarked(left, {}, 2), 2u);
    EXPECT_EQ(RangesOnPage(left, 1).size(), 2u);
    EXPECT_EQ(WarningCountLine(2), "Внимание: шагов вне области применимости формул — 2 (см. отметки).");
}

} // namespace
} // namespace qor

namespace qor {
namespace {

TEST(MethodCheck, TheLineNamesTheMethodAndTheDifferenceOfThePageFromIt)
{
    const struct {
        double result, check;
        const char* line;
        bool agree;
    } cases[] = {
        {5.6, 5.0, "Проверка другим методом (Черчилля–Чу): α = 5 Вт/(м²·К), отличие +12 %", true},
        {3.5, 5.0, "Проверка другим методом (Черчилля–Чу): α = 5 Вт/(м²·К), отличие -30 %", true},
        {4.81, 2.73, "Проверка другим методом (Черчилля–Чу): α = 2.73 Вт/(м²·К), отличие +76 %", false},
        {1.0, 1.5, "Проверка другим методом (Черчилля–Чу): α = 1.5 Вт/(м²·К), отличие -33 %", false},
        {20763, 22325.6, "Проверка другим методом (Черчилля–Чу): α = 22326 Вт/(м²·К), отличие -7 %", true},
    };
    for (const auto& c : cases) {
        // The second method's value is rounded for display, so 22325.6 shows as 22326. The
        // difference is a whole per cent: 5.6 against 5 is +12 % and 1.0 against 1.5 is −33 %.
        // ChecksAgree accepts +12 %, −30 % and −7 % here, but not +76 % or −33 %.
        const MethodCheck check{5, "Черчилля–Чу", "α", "Вт/(м²·К)", c.result, c.check};
        EXPECT_EQ(CheckLine(check), c.line);
        EXPECT_EQ(ChecksAgree(check), c.agree) << c.line;
    }
}

// Temperatures are compared by their overheats: 38.25 against 38.7 °C in air at 20 °C is 18.25
// against 18.7 K, −2 %; the same overheats near 0 °C read alike, where per cents of °C would not.
TEST(MethodCheck, ATemperatureIsComparedByItsOverheat)
{
    for (const double medium : {20.0, -15.0, 0.0}) {
        // The last argument is the medium temperature, and the difference divides the overheats
        // above it. At −15 °C the values 3.25 against 3.7 still give −2 %.
        const MethodCheck check{14, "баланса корпуса", "t_к", "°C", medium + 18.25, medium + 18.7, kEveryPage, medium};
        EXPECT_NEAR(CheckDifference(check), (18.25 / 18.7 - 1) * 100, 1e-9) << medium;
        EXPECT_TRUE(CheckValue(check).ends_with("отличие -2 %")) << CheckValue(check);
    }
}

// A disagreeing check marks its step once, with a range left there or not; an undefined one
// shows nothing.
TEST(MethodCheck, DisagreeingChecksAreCountedWithTheRangesLeft)
{
    const std::vector<RangeLeft> left = {{{4, "Re", 0, 10, "формула"}, 20}};
    const double nan = std::nan("");
    // Only the checks at steps 4 and 8 disagree. Step 4 is already marked by the range left, so
    // page 0 counts one step and page 2 adds step 8. Without any ranges, page 0 still counts step
    // 4 from its check. The NaN check at step 7 never counts.
    const std::vector<MethodCheck> checks = {
        {4, "м", "α", "Вт", 2, 1},   // beyond, on the step already marked
        {6, "м", "α", "Вт", 1.1, 1}, // within
        {7, "м", "α", "Вт", nan, 1}, // undefined
        {8, "м", "α", "Вт", 3, 1, 2}, // beyond, on page 2 only
    };
    EXPECT_EQ(StepsMarked(left, checks, 0), 1u);
    EXPECT_EQ(StepsMarked(left, checks, 2), 2u);
    EXPECT_EQ(StepsMarked({}, checks, 0), 1u);
    // On page 0 the undefined check and the page-2 check drop out, leaving steps 4 and 6. On page
    // 2 the disagreeing checks are steps 4 and 8.
    EXPECT_EQ(ChecksOnPage(checks, 0).size(), 2u);
    EXPECT_EQ(DisagreeingOnPage(checks, 2).size(), 2u);
}

} // namespace
} // namespace qor

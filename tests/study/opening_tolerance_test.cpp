// The tolerance dialog's cells read as tolerances, the seed, and the remembered analysis a
// calculation opens with and asks.
#include "practices/radiation/radiation.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "study/opening_tolerance.h"
#include "study/tolerance_cells.h"
#include "support/example_doc.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A case holds the cell text and either the tolerance expected or the exact refusal text. A case
// with neither means a blank cell, which reads as no tolerance.
struct CellCase {
    const char* text;
    std::optional<Tolerance> tolerance; // none: an empty cell, or a refusal when `reason` is set
    const char* reason = nullptr;
};

class ToleranceCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(ToleranceCell, IsReadAsTheRequestTakesIt)
{
    const CellCase& c = GetParam();
    // ToleranceOfCell returns either a string holding the refusal or an optional tolerance that is
    // empty for a blank cell. The field name passed in is expected back in the tolerance's field.
    const auto read = ToleranceOfCell("P", c.text);
    if (c.reason) {
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_EQ(std::get<std::string>(read), c.reason);
        return;
    }
    // The streamed message is built only when the assertion fails, so reading the string
    // alternative there prints the refusal.
    ASSERT_TRUE(std::holds_alternative<std::optional<Tolerance>>(read)) << std::get<std::string>(read);
    const std::optional<Tolerance>& got = std::get<std::optional<Tolerance>>(read);
    ASSERT_EQ(got.has_value(), c.tolerance.has_value()) << c.text;
    if (!got)
        return;
    EXPECT_EQ(got->field, "P");
    EXPECT_EQ(got->kind, c.tolerance->kind) << c.text;
    EXPECT_DOUBLE_EQ(got->a, c.tolerance->a) << c.text;
    EXPECT_DOUBLE_EQ(got->b, c.tolerance->b) << c.text;
}

// ± and +- both read, with or without spaces, and a comma serves as the decimal point. A range may
// hold spaces, a no-break space included. A bare percentage, a word, a negative width or a
// descending range is refused with its message.
INSTANTIATE_TEST_SUITE_P(
    Texts, ToleranceCell,
    ::testing::Values(CellCase{"", std::nullopt}, CellCase{"  ", std::nullopt},
                      CellCase{"±5 %", Tolerance{"P", ToleranceKind::Percent, 5, 0}},
                      CellCase{"+-5%", Tolerance{"P", ToleranceKind::Percent, 5, 0}},
                      CellCase{"± 1", Tolerance{"P", ToleranceKind::Absolute, 1, 0}},
                      CellCase{"+-0,5", Tolerance{"P", ToleranceKind::Absolute, 0.5, 0}},
                      CellCase{"15..35", Tolerance{"P", ToleranceKind::Range, 15, 35}},
                      CellCase{"0,8 .. 0,9", Tolerance{"P", ToleranceKind::Range, 0.8, 0.9}},
                      CellCase{"-10..\u00a040", Tolerance{"P", ToleranceKind::Range, -10, 40}},
                      CellCase{"5%", std::nullopt, "Допуск пишется ±ЧИСЛО, ±ЧИСЛО% или ОТ..ДО: «5%»."},
                      CellCase{"±пять", std::nullopt, "Ширина допуска — число не меньше нуля: «пять»."},
                      CellCase{"±-1", std::nullopt, "Ширина допуска — число не меньше нуля: «-1»."},
                      CellCase{"35..15", std::nullopt, "Диапазон допуска пишется ОТ..ДО, ОТ меньше ДО: «35..15»."}));

TEST(ToleranceSeed, IsAWholeNumberOfUpTo64Bits)
{
    // Spaces around the digits are trimmed. UINT64_MAX reads, but one more does not fit. Signs,
    // fractions, empty text and words give no seed.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"1", 1}, {" 42 ", 42}, {"18446744073709551615", UINT64_MAX}, {"18446744073709551616", std::nullopt},
        {"-1", std::nullopt}, {"1.5", std::nullopt}, {"", std::nullopt}, {"семь", std::nullopt}};
    for (const auto& [text, seed] : cases)
        EXPECT_EQ(SeedOf(text), seed) << text;
}

TEST(OpeningTolerance, KeepsWhatTheCalculationStillTakes)
{
    CQORDoc doc = test::ExampleDoc(kRadiationCode);
    doc.In<RadiationInput>().RadiationCase = kIntoMedium; // radiation into the medium leaves the second body out
    const int code = CodeNumber(kRadiationCode);
    // The fields are code, tolerance text, spread, samples, seed, result, limit kind and limit
    // value.
    const RememberedTolerance remembered{code, "d1=±1;d2=±1 %;gone=1..2;t1=10..20", 1, 500, "7", "gone", 2, 30};
    const RememberedTolerance opening = OpeningTolerance(doc, &remembered);
    // Radiation into the medium takes no d2, and "gone" is no input, so both entries drop. The
    // result "gone" is not offered and becomes F1. Spread, samples, seed and limit are kept.
    EXPECT_EQ(opening, (RememberedTolerance{code, "d1=±1;t1=10..20", 1, 500, "7", "F1", 2, 30}));

    const RememberedTolerance fresh = OpeningTolerance(test::ExampleDoc(kSealedCaseApproxCode), nullptr);
    // With nothing remembered, the sealed-case approximation opens with no tolerances, spread 0,
    // 10 000 samples, seed 1, result tk0 and limit kind 0.
    EXPECT_EQ(fresh, (RememberedTolerance{5, "", 0, 10'000, "1", "tk0", 0, 0}));
    for (const ToleranceInput& input : ToleranceInputsOf(doc))
        EXPECT_STRNE(input.info.key, "d2");
}

TEST(OpeningTolerance, AsksWhatItRemembers)
{
    // The entry bad=five is refused and left out, so two tolerances remain. Spread 1 reads as
    // normal, and limit kind 1 gives an upper limit of 60.
    const ToleranceRequest request =
        ToleranceRequestOf({5, "P=±10 %;bad=five;tc=15..35", 1, 2000, "99", "tk", 1, 60});
    ASSERT_EQ(request.tolerances.size(), 2u);
    EXPECT_EQ(request.tolerances[0].kind, ToleranceKind::Percent);
    EXPECT_EQ(request.tolerances[1].field, "tc");
    EXPECT_EQ(request.spread, Spread::Normal);
    EXPECT_EQ(request.samples, 2000u);
    EXPECT_EQ(request.seed, 99u);
    EXPECT_EQ(request.result, "tk");
    ASSERT_TRUE(request.limit);
    EXPECT_TRUE(request.limit->upper);
    EXPECT_EQ(request.limit->value, 60);
    // Limit kind 2 gives a lower limit, and kind 0 gives none.
    EXPECT_FALSE(ToleranceRequestOf({5, "", 0, 100, "1", "tk", 2, 60}).limit->upper);
    EXPECT_FALSE(ToleranceRequestOf({5, "", 0, 100, "1", "tk", 0, 60}).limit);
}

TEST(OpeningTolerance, EntriesJoinAndSplit)
{
    const std::vector<ToleranceEntry> entries{{"P", "±5 %"}, {"tc", "15..35"}};
    // Entries join as name=text separated by semicolons, and splitting the joined text gives the
    // same entries back.
    EXPECT_EQ(JoinedTolerances(entries), "P=±5 %;tc=15..35");
    EXPECT_EQ(SplitTolerances("P=±5 %;tc=15..35"), entries);
    EXPECT_TRUE(SplitTolerances("").empty());
}

} // namespace
} // namespace qor

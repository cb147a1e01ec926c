// Tolerance analysis: the figures of a linear calculation against their closed forms, the share
// past a limit against the normal tail, repeatable samples, staged calculations, and samples
// without a result counted with their reasons.
#include "practices/calorimetry/calorimetry.h"
#include "practices/perforated_case/perforated_case.h"
#include "practices/radiator/radiator.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "study/tolerance.h"
#include "study/tolerance_stats.h"
#include "study/tolerance_table.h"
#include "support/example_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

ToleranceAnalysis Analyse(const CQORDoc& doc, const ToleranceRequest& request)
{
    auto made = MakeToleranceSetup(doc, request);
    if (const auto* reason = std::get_if<std::string>(&made))
        throw std::runtime_error(*reason);
    return RunTolerance(std::get<ToleranceSetup>(made), request);
}

ToleranceRequest Request(std::vector<Tolerance> tolerances, Spread spread, std::size_t samples, std::uint64_t seed,
                         const char* result)
{
    ToleranceRequest request;
    request.tolerances = std::move(tolerances);
    request.spread = spread;
    request.samples = samples;
    request.seed = seed;
    request.result = result;
    return request;
}

Tolerance Given(const char* text)
{
    return std::get<Tolerance>(ParseTolerance(text));
}

// Q = m·c·(t2 − t1) with the mass and the final temperature spread independently: the mean is
// the nominal Q, the variance (m0² + σm²)(Δ0² + σΔ²) − m0²Δ0², and the worst case the product of
// the ends.
struct LinearCase {
    Spread spread;
    double sigmaPerWidth; // σ of an input over its half-width: 1/√3 uniform, 1/3 normal
};

class CalorimetryTolerance : public ::testing::TestWithParam<LinearCase> {};

TEST_P(CalorimetryTolerance, MatchesTheClosedForm)
{
    const CQORDoc doc = test::ExampleDoc(kCalorimetryCode);
    const CalorimetryInput& in = doc.In<CalorimetryInput>();
    const double m = in.m, dm = 0.1 * in.m, rise = in.t2 - in.t1, dt = 2;
    ToleranceRequest request = Request({Given("m=±10%"), Given("t2=±2")}, GetParam().spread, 40'000, 7, "Q");
    const ToleranceAnalysis a = Analyse(doc, request);
    const double c = a.nominal / (m * rise);
    const double sm = GetParam().sigmaPerWidth * dm, st = GetParam().sigmaPerWidth * dt;
    const double deviation = c * std::sqrt((m * m + sm * sm) * (rise * rise + st * st) - m * m * rise * rise);
    EXPECT_EQ(a.computed, 40'000u);
    EXPECT_NEAR(a.mean, a.nominal, 0.01 * deviation);
    EXPECT_NEAR(a.deviation, deviation, 0.01 * deviation);
    EXPECT_TRUE(a.worst.corners);
    EXPECT_NEAR(a.worst.least, c * (m - dm) * (rise - dt), 1e-9 * a.nominal);
    EXPECT_NEAR(a.worst.greatest, c * (m + dm) * (rise + dt), 1e-9 * a.nominal);
    EXPECT_TRUE(std::ranges::is_sorted(a.percentiles));
    EXPECT_GE(a.percentiles.front(), a.worst.least);
    EXPECT_LE(a.percentiles.back(), a.worst.greatest);
    // The mass moves Q by ±10 %, the temperature by ±2/Δ0: the larger swing comes first.
    ASSERT_EQ(a.sensitivities.size(), 2u);
    EXPECT_EQ(a.inputs[a.sensitivities.front().input].field.key, std::string(0.1 > dt / rise ? "m" : "t2"));
    EXPECT_NEAR(a.sensitivities.front().Swing(a.nominal), a.nominal * std::max(0.1, dt / rise), 1e-9 * a.nominal);
}

INSTANTIATE_TEST_SUITE_P(Spreads, CalorimetryTolerance,
                         ::testing::Values(LinearCase{Spread::Uniform, 1 / std::sqrt(3.0)},
                                           LinearCase{Spread::Normal, 1.0 / 3}));

// Only the mass spread normally: Q is normal, and a limit 2σ above the mean is passed by the
// normal tail 1 − Φ(2) of the samples.
TEST(ToleranceLimit, TheSharePastTheLimitIsTheNormalTail)
{
    const CQORDoc doc = test::ExampleDoc(kCalorimetryCode);
    ToleranceRequest request = Request({Given("m=±9%")}, Spread::Normal, 40'000, 3, "Q");
    const double nominal = Analyse(doc, Request({Given("m=±0")}, Spread::Normal, 1, 1, "Q")).nominal;
    request.limit = ResultLimit{"Q", true, nominal * (1 + 2 * 0.03)};
    const ToleranceAnalysis a = Analyse(doc, request);
    const double tail = 0.5 * std::erfc(2 / std::sqrt(2.0));
    ASSERT_TRUE(a.share);
    EXPECT_LE(a.share->low, tail);
    EXPECT_GE(a.share->high, tail);
    EXPECT_NEAR(a.share->share, tail, 0.004);
    request.limit = ResultLimit{"Q", false, nominal * (1 - 2 * 0.03)};
    EXPECT_NEAR(Analyse(doc, request).share->share, tail, 0.004);
}

TEST(ToleranceSamples, TheSameSeedGivesTheSameSamples)
{
    const CQORDoc doc = test::ExampleDoc(kSealedCaseApproxCode);
    ToleranceRequest request = Request({Given("P=±10%"), Given("tc=15..35")}, Spread::Uniform, 300, 11, "tk");
    const ToleranceAnalysis first = Analyse(doc, request);
    const ToleranceAnalysis again = Analyse(doc, request);
    request.seed = 12;
    const ToleranceAnalysis other = Analyse(doc, request);
    ASSERT_EQ(first.samples.size(), 300u);
    for (std::size_t i = 0; i < first.samples.size(); ++i) {
        EXPECT_EQ(first.samples[i].inputs, again.samples[i].inputs);
        EXPECT_EQ(first.samples[i].result, again.samples[i].result);
        EXPECT_GE(first.samples[i].inputs[1], 15);
        EXPECT_LE(first.samples[i].inputs[1], 35);
    }
    EXPECT_NE(first.samples[0].inputs, other.samples[0].inputs);
    // More power, hotter: the case temperature rises along the sensitivity of P.
    const auto power = std::ranges::find_if(first.sensitivities, [](const Sensitivity& s) { return s.input == 0; });
    EXPECT_LT(power->atLow, power->atHigh);
}

// A staged calculation takes the answers given for each sample, as a study does.
TEST(ToleranceSamples, TheRadiatorIsComputedToItsAnswerWithTheAnswersGiven)
{
    const CQORDoc doc = test::ExampleDoc(kRadiatorCode);
    ToleranceRequest request = Request({Given("Phi=±10%")}, Spread::Uniform, 200, 1, "ts_tc");
    request.answers = {"L1=80", "L2=125", "type=1", "profile=9"};
    const ToleranceAnalysis a = Analyse(doc, request);
    EXPECT_EQ(a.computed, 200u);
    EXPECT_TRUE(a.gaps.empty());
    EXPECT_NE(a.sensitivities.front().atLow, a.sensitivities.front().atHigh);
    EXPECT_LE(a.worst.least, a.percentiles[0]);
    EXPECT_GE(a.worst.greatest, a.percentiles[4]);
}

// A power that reaches below zero leaves those samples without a result: counted, named, and
// kept out of the figures.
TEST(ToleranceSamples, SamplesWithoutAResultAreCountedWithTheirReason)
{
    const CQORDoc doc = test::ExampleDoc(kSealedCaseApproxCode);
    const ToleranceRequest request = Request({Given("P=-38..38"), Given("tc=±1")}, Spread::Uniform, 1000, 5, "tk");
    const ToleranceAnalysis a = Analyse(doc, request);
    ASSERT_EQ(a.gaps.size(), 1u);
    EXPECT_EQ(a.gaps[0].reason, std::string(kOutsideField) + " (Суммарная мощность внутренних источников)");
    EXPECT_EQ(a.gaps[0].count + a.computed, 1000u);
    EXPECT_NEAR(static_cast<double>(a.gaps[0].count), 500, 60);
    EXPECT_TRUE(std::isfinite(a.mean));
    EXPECT_NE(ToleranceCsv(a).find(",\"" + a.gaps[0].reason + "\"\n"), std::string::npos);
    EXPECT_NE(ToleranceListing(a).find("без результата (" + a.gaps[0].reason + "): " + std::to_string(a.gaps[0].count)),
              std::string::npos);
}

TEST(ToleranceCsv, IsWrittenPlainlyOrAsARussianSpreadsheetOpensIt)
{
    ToleranceAnalysis a;
    a.inputs = {{{"Мощность", "Вт", Domain::Positive, "P"}, {}, 0, {}}};
    a.result = {"tk", "t_к", "°C"};
    a.samples = {{{37.5}, 40.125, false, ""}, {{-0.5}, std::nan(""), false, "значение вне поля"}};
    const struct {
        const char* what;
        CsvForm form;
        const char* csv;
    } cases[] = {
        {"plain", kPlainCsv,
         "\"Мощность, Вт\",\"t_к, °C\",\"причина\"\n37.5,40.125,\n-0.5,,\"значение вне поля\"\n"},
        {"Russian", kRussianCsv,
         "\xEF\xBB\xBF\"Мощность, Вт\";\"t_к, °C\";\"причина\"\n37,5;40,125;\n-0,5;;\"значение вне поля\"\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToleranceCsv(a, c.form), c.csv) << c.what;
}

// Beyond ten inputs the corners are too many: the worst case sums each input's swing. For small
// tolerances the sum comes to the corners' worst case but for the interactions of the changes.
TEST(ToleranceWorstCase, ManyInputsTakeTheSumOfTheSwings)
{
    const CQORDoc doc = test::ExampleDoc(kPerforatedCaseCode);
    std::vector<Tolerance> ten;
    for (const char* t : {"L1=±1%", "L2=±1%", "h=±1%", "delta=±1%", "F_sh=±1%", "P=±1%", "F_holes=±1%", "tc=±1%",
                          "l1=±1%", "l2=±1%"})
        ten.push_back(Given(t));
    const ToleranceAnalysis corners = Analyse(doc, Request(ten, Spread::Uniform, 200, 1, "theta_z"));
    std::vector<Tolerance> eleven = ten;
    eleven.push_back(Given("K_z=±0"));
    const ToleranceAnalysis summed = Analyse(doc, Request(eleven, Spread::Uniform, 200, 1, "theta_z"));
    ASSERT_TRUE(corners.worst.corners);
    ASSERT_FALSE(summed.worst.corners);
    const double width = corners.worst.greatest - corners.worst.least;
    EXPECT_GT(width, 0);
    EXPECT_NEAR(summed.worst.least, corners.worst.least, 0.05 * width);
    EXPECT_NEAR(summed.worst.greatest, corners.worst.greatest, 0.05 * width);
    EXPECT_LE(summed.worst.least, summed.percentiles[0]);
    EXPECT_GE(summed.worst.greatest, summed.percentiles[4]);
}

struct BadText {
    const char* text;
};

class ToleranceTexts : public ::testing::TestWithParam<BadText> {};

TEST_P(ToleranceTexts, AreRefusedWithAReason)
{
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseTolerance(GetParam().text))) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Bad, ToleranceTexts,
                         ::testing::Values(BadText{"P"}, BadText{"=±5"}, BadText{"P=5"}, BadText{"P=±"}, BadText{"P=±-5"},
                                           BadText{"P=35..15"}, BadText{"P=1..x"}, BadText{"P=±5%%"}, BadText{"P=±nan"}));

TEST(ToleranceTexts, TheThreeFormsAndTheLimit)
{
    const Tolerance percent = Given("P=±5%"), absolute = Given("tc=+-1.5"), range = Given("eps=0.8..0.9");
    EXPECT_EQ(percent.kind, ToleranceKind::Percent);
    EXPECT_EQ(BoundsOf(percent, 40).low, 38);
    EXPECT_EQ(BoundsOf(percent, 40).high, 42);
    EXPECT_EQ(absolute.kind, ToleranceKind::Absolute);
    EXPECT_EQ(BoundsOf(absolute, 25).low, 23.5);
    EXPECT_EQ(range.kind, ToleranceKind::Range);
    EXPECT_EQ(BoundsOf(range, 0.94).high, 0.9);
    EXPECT_EQ(ToleranceText(percent), "±5 %");
    const ResultLimit limit = std::get<ResultLimit>(ParseLimit("tk<=60"));
    EXPECT_TRUE(limit.upper);
    EXPECT_TRUE(limit.Passed(60.5));
    EXPECT_FALSE(limit.Passed(60));
    EXPECT_FALSE(std::get<ResultLimit>(ParseLimit("tk>=-5")).upper);
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseLimit("tk<60")));
}

TEST(ToleranceStatistics, QuantilesAndTheWilsonInterval)
{
    const std::vector<double> sorted{1, 2, 3, 4, 5};
    EXPECT_EQ(QuantileOf(sorted, 0.5), 3);
    EXPECT_EQ(QuantileOf(sorted, 0.25), 2);
    EXPECT_DOUBLE_EQ(QuantileOf(sorted, 0.1), 1.4);
    // 10 of 100: the interval 0.0552 … 0.1744 of the textbook tables.
    const ShareInterval tenth = WilsonInterval(10, 100);
    EXPECT_NEAR(tenth.low, 0.0552, 5e-4);
    EXPECT_NEAR(tenth.high, 0.1744, 5e-4);
    EXPECT_EQ(WilsonInterval(0, 50).low, 0);
    EXPECT_NEAR(WilsonInterval(0, 50).high, 0.0714, 5e-4);
    EXPECT_EQ(WilsonInterval(50, 50).high, 1);
}

} // namespace
} // namespace qor

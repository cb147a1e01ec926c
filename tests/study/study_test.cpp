// Design studies: the input and result tables of every calculation, the points of a range,
// gaps, staged calculations, goal seek and the CSV of a study.
#include "document/CQORDoc.h"
#include "document/practice_registry.h"
#include "document/silent_prompts.h"
#include "practices/calorimetry/calorimetry.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiator/radiator.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "report/number_format.h"
#include "study/answers_given.h"
#include "study/axis_ticks.h"
#include "study/gap_reasons.h"
#include "study/goal_seek.h"
#include "study/opening_study.h"
#include "study/shown_names.h"
#include "study/study.h"
#include "study/study_table.h"
#include "support/example_doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace qor {
namespace {

using test::ExampleDoc;

StudyEvaluator Evaluator(PracticeCode code, const std::string& field, std::vector<std::string> results,
                         std::vector<std::string> answers = {})
{
    auto made = MakeEvaluator(ExampleDoc(code), {field, {}, std::move(results), std::move(answers)});
    if (auto* reason = std::get_if<std::string>(&made))
        throw std::runtime_error(*reason);
    return std::get<StudyEvaluator>(std::move(made));
}

bool Ascii(const char* key)
{
    for (const char* c = key; *c; ++c)
        if (static_cast<unsigned char>(*c) > 127 || *c == ' ' || *c == '=' || *c == ',')
            return false;
    return *key != 0;
}

TEST(StudyTables, EveryCalculationNamesItsInputsAndResultsOnceInAscii)
{
    for (const PracticeEntry& practice : PracticeRegistry()) {
        std::set<std::string> inputs, results;
        for (const DocumentField& field : DocumentFieldsOf(practice.code)) {
            EXPECT_TRUE(Ascii(field.info.key)) << practice.code << " " << field.info.name;
            EXPECT_TRUE(inputs.insert(field.info.key).second) << practice.code << " " << field.info.key;
        }
        for (const DocumentResult& result : DocumentResultsOf(practice.code)) {
            EXPECT_TRUE(Ascii(result.info.key)) << practice.code << " " << result.info.name;
            EXPECT_TRUE(results.insert(result.info.key).second) << practice.code << " " << result.info.key;
        }
        EXPECT_FALSE(inputs.empty()) << practice.code;
        EXPECT_FALSE(results.empty()) << practice.code;
    }
}

// The radiator's example needs a larger base than the dialogs open with, and a zone of its type:
// a ribbed one, whose αэф″ a second method checks.
const std::vector<std::string> kRadiatorAnswers{"L1=80", "L2=125", "type=1", "profile=9"};

// Each example's own point computes every result it reports. Practice 7's example steps the
// overheat too little for its characteristic to reach the power: its temperature is a gap.
TEST(StudyTables, EveryExampleGivesEveryResultAtItsOwnInput)
{
    for (const PracticeEntry& practice : PracticeRegistry()) {
        CQORDoc doc = ExampleDoc(practice.code);
        // An input the example leaves unused (a flow given by velocity) is outside its domain.
        for (const DocumentField& field : DocumentFieldsOf(practice.code)) {
            if (!(InDomain(field.info, field.value(doc)) && field.taken(doc)))
                continue;
            auto made = MakeEvaluator(doc, {field.info.key, {}, {}, kRadiatorAnswers});
            ASSERT_TRUE(std::holds_alternative<StudyEvaluator>(made)) << practice.code;
            const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
            const StudyPoint point = evaluator.At(evaluator.Current());
            for (std::size_t i = 0; i < point.values.size(); ++i)
                EXPECT_EQ(std::isfinite(point.values[i]), practice.code != kSealedCaseCharCode || i != 0)
                    << practice.code << " " << evaluator.Results()[i].info.key;
            break;
        }
    }
}

// A person reads the symbol, what it is and the unit; never the ASCII key.
TEST(ShownNames, AnInputOrResultIsReadByItsSymbolMeaningAndUnit)
{
    struct Case {
        PracticeCode code;
        const char* key;
        const char* shown;
    };
    const Case inputs[] = {
        {kRadiatorCode, "Phi", "Φ — мощность, рассеиваемая элементом, Вт"},
        {kRadiatorCode, "tp_allowed", "(tр)доп — допустимая температура перехода, °C"},
        {kSealedCaseApproxCode, "acc_low", "[ε′]min — нижняя граница заданной точности расчета, °C"},
        {kSealedCaseApproxCode, "eps", "ε — степень черноты поверхности корпуса"},
    };
    for (const Case& c : inputs) {
        const auto fields = DocumentFieldsOf(c.code);
        const auto field = std::ranges::find_if(fields, [&](const DocumentField& f) { return std::string(f.info.key) == c.key; });
        ASSERT_NE(field, fields.end()) << c.key;
        EXPECT_EQ(ShownName(field->info), c.shown);
    }
    const Case results[] = {
        {kSealedCaseApproxCode, "tk", "tк — температура корпуса, найденная приближением, °C"},
        {kSealedCaseApproxCode, "sigma", "σ — тепловая проводимость между корпусом и средой, Вт/К"},
    };
    for (const Case& c : results) {
        const auto all = DocumentResultsOf(c.code);
        const auto result = std::ranges::find_if(all, [&](const DocumentResult& r) { return std::string(r.info.key) == c.key; });
        ASSERT_NE(result, all.end()) << c.key;
        EXPECT_EQ(ShownName(result->info), c.shown);
    }
}

TEST(ShownNames, EveryInputAndResultHasASymbolAndAMeaning)
{
    for (const PracticeEntry& practice : PracticeRegistry()) {
        for (const DocumentField& field : DocumentFieldsOf(practice.code))
            EXPECT_TRUE(*field.info.symbol && *field.info.meaning) << practice.code << " " << field.info.key;
        for (const DocumentResult& result : DocumentResultsOf(practice.code))
            EXPECT_TRUE(*result.info.meaning) << practice.code << " " << result.info.key;
    }
}

TEST(StudyRequests, UnknownNamesAndBadRangesAreRefusedWithTheirReason)
{
    const CQORDoc doc = ExampleDoc(kSealedCaseApproxCode);
    struct Case {
        StudyRequest request;
        const char* reason;
    } cases[] = {
        {{"Q", {}, {}, {}}, "Нет входного параметра «Q»"},
        {{"P", {}, {"tz"}, {}}, "Нет результата «tz»"},
        {{"P", {}, {}, {"beta"}}, "beta"},
    };
    for (const Case& c : cases) {
        const auto made = MakeEvaluator(doc, c.request);
        ASSERT_TRUE(std::holds_alternative<std::string>(made)) << c.reason;
        EXPECT_NE(std::get<std::string>(made).find(c.reason), std::string::npos) << std::get<std::string>(made);
    }
    const struct {
        StudyRange range;
        bool sound;
    } ranges[] = {
        {{10, 200, 50, StudyScale::Linear}, true},
        {{10, 10, 50, StudyScale::Linear}, false},
        {{10, 200, 1, StudyScale::Linear}, false},
        {{10, 200, 10001, StudyScale::Linear}, false},
        {{0, 200, 5, StudyScale::Logarithmic}, false},
        {{200, 10, 10000, StudyScale::Logarithmic}, true},
        {{std::nan(""), 10, 5, StudyScale::Linear}, false},
    };
    for (const auto& r : ranges)
        EXPECT_EQ(!RangeFault(r.range), r.sound) << r.range.from << " " << r.range.to << " " << r.range.count;
}

// A point that falls on a round value is that value, not the number beside it.
TEST(StudyRange, PointsAreExactOnTheGrid)
{
    const struct {
        StudyRange range;
        std::size_t index;
        double value;
    } cases[] = {
        {{5, 20, 16, StudyScale::Linear}, 13, 18},
        {{5, 100, 20, StudyScale::Linear}, 7, 40},
        {{0.5, 3, 26, StudyScale::Linear}, 7, 1.2},
        {{3, 700, 9, StudyScale::Logarithmic}, 8, 700},
        {{700, 3, 9, StudyScale::Logarithmic}, 0, 700},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StudyValues(c.range).at(c.index), c.value) << c.range.from << " " << c.range.to << " " << c.index;
}

TEST(StudyRange, EndsAreExactAndStepsEvenOrInEqualRatios)
{
    const std::vector<double> linear = StudyValues({0.1, 0.7, 7, StudyScale::Linear});
    ASSERT_EQ(linear.size(), 7u);
    EXPECT_EQ(linear.front(), 0.1);
    EXPECT_EQ(linear.back(), 0.7);
    for (std::size_t i = 1; i < linear.size(); ++i)
        EXPECT_NEAR(linear[i] - linear[i - 1], 0.1, 1e-15);
    const std::vector<double> log = StudyValues({1, 1000, 4, StudyScale::Logarithmic});
    EXPECT_EQ(log.back(), 1000);
    for (std::size_t i = 1; i < log.size(); ++i)
        EXPECT_NEAR(log[i] / log[i - 1], 10, 1e-12);
}

// Calorimetry's heat is proportional to the mass: a straight line to the last digit.
TEST(Study, HeatAgainstMassIsAStraightLine)
{
    const StudyEvaluator evaluator = Evaluator(kCalorimetryCode, "m", {"Q"});
    const Study study = RunStudy(evaluator, {1, 1000, 1000, StudyScale::Linear});
    ASSERT_EQ(study.points.size(), 1000u);
    const double slope = study.points.back().values[0] / study.points.back().input;
    for (const StudyPoint& point : study.points)
        EXPECT_NEAR(point.values[0], slope * point.input, 4e-16 * std::abs(point.values[0])) << point.input;
}

// More power, hotter case; below zero power the input leaves its domain and the curve its line.
TEST(Study, SealedCaseWarmsWithPowerAndLeavesGapsOutsideTheDomain)
{
    const StudyEvaluator evaluator = Evaluator(kSealedCaseApproxCode, "P", {"tk"});
    const Study study = RunStudy(evaluator, {-20, 200, 23, StudyScale::Linear});
    double previous = -INFINITY;
    for (const StudyPoint& point : study.points) {
        if (point.input < 0) {
            EXPECT_TRUE(std::isnan(point.values[0])) << point.input;
            continue;
        }
        ASSERT_TRUE(std::isfinite(point.values[0])) << point.input;
        EXPECT_GT(point.values[0], previous) << point.input;
        previous = point.values[0];
    }
    EXPECT_GT(previous, ExampleDoc(kSealedCaseApproxCode).In<SealedCaseApproxInput>().tc + 20);
}

// The radiator is staged: each point walks every stage with the answers given. The stronger
// the element, the more of the allowed junction temperature its own resistances take, and
// the less overheat is left for the radiator's base. Below 6 W the base overheat lies above
// the type chart.
TEST(Study, RadiatorIsStudiedThroughItsStagesWithTheAnswersGiven)
{
    const StudyEvaluator evaluator = Evaluator(kRadiatorCode, "Phi", {"ts_tc"}, kRadiatorAnswers);
    const Study study = RunStudy(evaluator, {6, 16, 6, StudyScale::Linear});
    double previous = INFINITY;
    for (const StudyPoint& point : study.points) {
        ASSERT_TRUE(std::isfinite(point.values[0])) << point.input;
        EXPECT_LT(point.values[0], previous) << point.input;
        previous = point.values[0];
    }
    // A zone the plate type refuses would be answered again for ever: every point is a gap.
    const Study refused =
        RunStudy(Evaluator(kRadiatorCode, "Phi", {"ts_tc"}, {"L1=80", "L2=125", "profile=3"}), {2, 12, 3, StudyScale::Linear});
    for (const StudyPoint& point : refused.points)
        EXPECT_TRUE(std::isnan(point.values[0])) << point.input;
}

// Each missing point says why, in one line: the calculation's own message, not its dialog's.
TEST(StudyGaps, EachPointThatGivesNoValueSaysWhy)
{
    const struct {
        PracticeCode code;
        const char* field;
        std::vector<std::string> answers;
        double input;
        std::string reason; // its beginning
    } cases[] = {
        {kSealedCaseApproxCode, "P", {}, -10, kOutsideField},
        {kSealedCaseApproxCode, "P", {}, 50, ""},
        {kRadiatorCode, "Phi", {"type=0", "profile=3"}, 12,
         "Вы определили тип радиатора как пластинчатый! Выбранная зона должна быть равна 12! Повторите"},
        {kRadiatorCode, "Phi", {"L1=40", "L2=40"}, 12,
         "расчет прерван: Значение αэф в условиях свободной конвекции не может быть больше 100! Необходимо"},
        {kRadiatorCode, "Phi", {}, 40, "расчет прерван: Значение (ts − tс) в условиях свободной конвекции не может"},
        // (ts − tс)′ of 48 °C lies above the type chart, which ends at 45 °C.
        {kRadiatorCode, "Phi", {}, 1, "поле графика типа радиатора не достигается"},
        {kRadiatorCode, "Phi", {}, 12, ""},
        // The turbulent page gives α by its own formula and shows no Nu.
        {kPipeFlowCode, "w", {}, 100, "результат не определен: Nu"},
        {kPipeFlowCode, "w", {}, 10, ""},
        {kPipeFlowCode, "w", {}, 0.5, ""},
    };
    for (const auto& c : cases) {
        const StudyPoint point = Evaluator(c.code, c.field, {}, c.answers).At(c.input);
        EXPECT_EQ(point.gap.substr(0, c.reason.size()), c.reason) << c.code << " " << c.input;
        EXPECT_EQ(c.reason.empty(), point.gap.empty()) << point.gap;
        EXPECT_EQ(point.gap.find('\r'), std::string::npos) << point.gap;
    }
}

// Studied without answers, the radiator takes its worked example's choices: a type and a
// profile of it that belong together, on a base the element fits.
TEST(StudyGaps, TheRadiatorStudiedWithoutAnswersGivesPoints)
{
    const Study study = RunStudy(Evaluator(kRadiatorCode, "Phi", {"ts_tc"}), {5, 100, 40, StudyScale::Linear});
    EXPECT_GE(study.points.size() - GapPoints(study), 3u); // a curve, not a dot
    EXPECT_FALSE(NoValues(study));
}

// Neighbouring points with the same reason are one stretch of the input.
TEST(StudyGaps, EachReasonIsListedWithTheStretchesOfTheInputWhereItHolds)
{
    const double gap = std::nan("");
    Study study;
    study.field = {"Мощность", "Вт", Domain::NonNegative, "Phi", "Φ"};
    study.results = {{"tk", "t_к", "°C"}};
    study.points = {{0, {gap}, false, "a"}, {1, {gap}, false, "a"}, {2, {5}, false, {}},
                    {3, {gap}, false, "b"}, {4, {gap}, false, "a"}};
    std::vector<std::string> lines;
    for (const GapReason& reason : GapReasons(study))
        lines.push_back(GapReasonLine(study, reason));
    EXPECT_EQ(lines, (std::vector<std::string>{"Пропуск при Φ от 0 до 1 Вт, Φ = 4 Вт: a", "Пропуск при Φ = 3 Вт: b"}));
    EXPECT_FALSE(NoValues(study));
    study.points[2].values = {gap};
    EXPECT_TRUE(NoValues(study));
}

// A radiator the user took through its dialogs is studied with the same choices; a calculation
// that asked nothing gives no answers.
TEST(Study, TheRadiatorShownIsStudiedWithTheChoicesMadeInItsDialogs)
{
    CQORDoc doc = ExampleDoc(kRadiatorCode);
    NamedAnswers given;
    for (const char* answer : {"L1=80", "L2=125", "delta=3", "type=0", "profile=12"})
        given.Add(answer);
    SilentPrompts prompts(given);
    PracticeResults outcome;
    ASSERT_TRUE(ComputeToAnswer(doc, outcome, prompts));
    const std::vector<std::string> answers = AnswersGiven(outcome);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"L1=80", "L2=125", "delta=3", "type=0,0", "profile=12,12", "material=0"}));
    auto made = MakeEvaluator(doc, {"Phi", {}, {"ts_tc", "A"}, answers});
    const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
    const StudyPoint point = evaluator.At(doc.In<RadiatorInput>().Phi);
    EXPECT_EQ(point.values[0], outcome.Of<RadiatorResults>().tsTc2);
    EXPECT_NEAR(point.values[1], 0.080 * 0.125, 1e-12);
    EXPECT_TRUE(AnswersGiven(PracticeResults{}).empty());
}

// A study takes the pass whose β″ agrees with its own overheat, each β″ dialog answered as it
// opens: the stainless base settles at β″ 10.96, far from the first reading. Its base overheat,
// 54 / 1.2 = 45 °C, is the top of the type chart.
TEST(Study, TheRadiatorsAnswerIsItsConsistentPass)
{
    CQORDoc doc = ExampleDoc(kRadiatorCode);
    doc.In<RadiatorInput>() = {11.7, 0.000146, 0, 0, 100, 46};
    auto made = MakeEvaluator(doc, {"Phi", {}, {"beta2", "ts_tc"},
                                    {"L1=60", "L2=125", "delta=2", "type=1", "profile=9", "material=10"}});
    const StudyPoint point = std::get<StudyEvaluator>(made).At(11.7);
    EXPECT_EQ(point.values[0], 10.96);
    EXPECT_NEAR(point.values[1], 54 / 10.96, 1e-9);
}

// A study of the overheat's step starts each point one step above the medium, as the input page
// does, whatever overheat the document had reached: the points lie two, three and four steps up.
TEST(Study, EachPointOfTheCharacteristicsStepStartsFromThatStep)
{
    CQORDoc reached = ExampleDoc(kSealedCaseCharCode);
    reached.In<SealedCaseCharInput>().TemperatureOffset = 6; // two pages on
    auto made = MakeEvaluator(reached, {"dt_k", {}, {"P1", "P2", "P3"}, {}});
    const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        CQORDoc entered = ExampleDoc(kSealedCaseCharCode);
        SealedCaseCharInput& in = entered.In<SealedCaseCharInput>();
        in.TemperatureStep = step;
        in.TemperatureOffset = step;
        NamedAnswers none;
        SilentPrompts prompts(none);
        PracticeResults outcome;
        ASSERT_TRUE(ComputeToAnswer(entered, outcome, prompts));
        const StudyPoint point = evaluator.At(step);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(in.CharacteristicPoints[i].t, in.tc + static_cast<double>(i + 2) * step) << step;
            EXPECT_EQ(point.values[i], in.CharacteristicPoints[i].P) << step << " P" << i + 1;
        }
    }
}

struct GoalCase {
    PracticeCode code;
    const char* field;
    const char* result;
    StudyRange range;
    double target;
};

TEST(GoalSeek, FindsTheInputWhereTheResultReachesTheTargetAndChecksIt)
{
    const GoalCase cases[] = {
        {kSealedCaseApproxCode, "P", "tk", {10, 200, 20, StudyScale::Linear}, 60},
        {kForcedVentilationCode, "P", "tz", {10, 400, 20, StudyScale::Linear}, 50},
        {kForcedVentilationCode, "G", "tz", {0.001, 0.1, 30, StudyScale::Logarithmic}, 50},
    };
    for (const GoalCase& c : cases) {
        const StudyEvaluator evaluator = Evaluator(c.code, c.field, {c.result});
        const Study study = RunStudy(evaluator, c.range);
        const GoalAnswer answer = SeekGoal(evaluator, study, 0, c.target);
        ASSERT_TRUE(answer.reached) << c.code << " " << c.field;
        EXPECT_GE(answer.input, std::min(c.range.from, c.range.to));
        EXPECT_LE(answer.input, std::max(c.range.from, c.range.to));
        EXPECT_NEAR(evaluator.At(answer.input).values[0], c.target, 1e-4 * c.target) << c.code << " " << c.field;
        EXPECT_EQ(answer.value, evaluator.At(answer.input).values[0]);
    }
}

// A result that stops short of the target, a gap between, does not reach it there.
TEST(GoalSeek, ABracketWithAGapInsideIsNoCrossing)
{
    const struct {
        double gapFrom, gapTo; // where the result is missing
        bool reached;
        double input;
    } cases[] = {
        {0.4, 0.6, true, 1.5},  // the first bracket holds the gap; the second crosses
        {0.45, 0.47, true, 0.5}, // beside the first midpoint: reached
        {0.4, 1.6, false, 0},
    };
    Study study;
    study.results = {{"tk", "t_к", "°C"}};
    study.points = {{0, {0}, false, {}}, {1, {1}, false, {}}, {2, {0}, false, {}}};
    for (const auto& c : cases) {
        const ResultAt at = [&](double x) { return x > c.gapFrom && x < c.gapTo ? std::nan("") : x <= 1 ? x : 2 - x; };
        const GoalAnswer answer = SeekGoal(at, study, 0, 0.5);
        EXPECT_EQ(answer.reached, c.reached) << c.gapFrom;
        EXPECT_NEAR(c.reached ? answer.input : 0, c.input, 1e-6) << c.gapFrom;
    }
}

TEST(GoalSeek, ATargetOutsideWhatTheRangeGivesIsNotReached)
{
    const StudyEvaluator evaluator = Evaluator(kSealedCaseApproxCode, "P", {"tk"});
    const Study study = RunStudy(evaluator, {10, 200, 20, StudyScale::Linear});
    const GoalAnswer answer = SeekGoal(evaluator, study, 0, 1000);
    EXPECT_FALSE(answer.reached);
    EXPECT_EQ(answer.least, study.points.front().values[0]);
    EXPECT_EQ(answer.greatest, study.points.back().values[0]);
    const std::string text = GoalAnswerText(study, 0, 1000, answer);
    EXPECT_NE(text.find("tк = 1000 °C: в диапазоне не достигается (от "), std::string::npos) << text;
}

// The number written in the text after the mark.
double NumberAfter(const std::string& text, const std::string& mark)
{
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + mark.size()));
}

struct JumpCase {
    StudyRange range;
    double target;
    double jumpReynolds; // where α of the pipe leaps over the target; 0 where it reaches it
};

// α of the example's pipe by the velocity: the laminar law gives way to the transitional one at
// Re 2200, and the transitional factor K steps from one Reynolds interval to the next.
TEST(GoalSeek, ATargetTheResultJumpsOverIsSaidSoWithTheResultOnBothSides)
{
    const JumpCase cases[] = {
        {{9, 30, 40, StudyScale::Linear}, 45, 3000},   // K 6 → 10.3
        {{5, 12, 30, StudyScale::Linear}, 15, 2200},   // laminar → transitional
        {{30, 9, 40, StudyScale::Linear}, 45, 3000},   // the same leap, the range walked down
        {{0.5, 3, 40, StudyScale::Linear}, 8, 0},      // laminar, continuous: reached
    };
    const double metresPerReynolds = 15.06e-6 / 0.004; // ν of 20 °C air over the pipe's diameter
    const std::string jumps = ": результат перескакивает через цель при w ≈ ";
    for (const JumpCase& c : cases) {
        const StudyEvaluator evaluator = Evaluator(kPipeFlowCode, "w", {"alpha"});
        const Study study = RunStudy(evaluator, c.range);
        const StudyGoal goal = SeekStudyGoal(evaluator, study, 0, c.target);
        if (c.jumpReynolds == 0) {
            ASSERT_TRUE(goal.input) << goal.text;
            EXPECT_NEAR(evaluator.At(*goal.input).values[0], c.target, 1e-4 * c.target) << goal.text;
            continue;
        }
        EXPECT_FALSE(goal.input) << goal.text;
        const double w = c.jumpReynolds * metresPerReynolds;
        EXPECT_EQ(goal.text.find("α = " + FormatNumber("%G", c.target) + " Вт/(м²·К)" + jumps), 0u) << goal.text;
        EXPECT_NEAR(NumberAfter(goal.text, jumps), w, 1e-5 * w) << goal.text;
        const double below = evaluator.At(w * (1 - 1e-5)).values[0];
        const double above = evaluator.At(w * (1 + 1e-5)).values[0];
        EXPECT_LT(below, c.target);
        EXPECT_GT(above, c.target);
        EXPECT_NEAR(NumberAfter(goal.text, ": от "), below, 1e-4 * below) << goal.text;
        EXPECT_NEAR(NumberAfter(goal.text, " до "), above, 1e-4 * above) << goal.text;
    }
}

TEST(StudyCsv, ReadsBackEveryNumberAndEveryGapExactly)
{
    const StudyEvaluator evaluator = Evaluator(kSealedCaseApproxCode, "P", {"tk", "sigma"});
    const Study study = RunStudy(evaluator, {-10, 200, 9, StudyScale::Linear});
    const std::optional<StudyTable> table = ReadStudyCsv(StudyCsv(study));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->header, (std::vector<std::string>{"P, Вт", "t_к, °C", "σ, Вт/К", "вне области применимости",
                                                       "причина пропуска"}));
    ASSERT_EQ(table->rows.size(), study.points.size());
    EXPECT_EQ(table->reasons.front(), kOutsideField);
    for (std::size_t i = 0; i < study.points.size(); ++i) {
        EXPECT_EQ(table->reasons[i], study.points[i].gap);
        EXPECT_EQ(table->rows[i][0], study.points[i].input);
        for (std::size_t r = 0; r < 2; ++r) {
            const double written = study.points[i].values[r];
            if (std::isnan(written))
                EXPECT_TRUE(std::isnan(table->rows[i][r + 1]));
            else
                EXPECT_EQ(table->rows[i][r + 1], written);
        }
    }
    EXPECT_FALSE(ReadStudyCsv("\"a\",\"b\"\n1,x\n"));
    // A table written before the reasons reads as it did.
    const std::optional<StudyTable> older = ReadStudyCsv("\"P, Вт\",\"вне области применимости\"\n1,0\n");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->rows, (std::vector<std::vector<double>>{{1, 0}}));
    EXPECT_TRUE(older->reasons.empty());
}

// The first line of a table, and what follows it.
std::pair<std::string, std::string> HeaderAndRows(const std::string& csv)
{
    const std::size_t end = csv.find('\n') + 1;
    return {csv.substr(0, end), csv.substr(end)};
}

TEST(StudyCsv, IsWrittenPlainlyOrAsARussianSpreadsheetOpensIt)
{
    const double gap = std::nan("");
    Study study;
    study.field = {"Мощность", "Вт", Domain::Positive, "P"};
    study.results = {{"tk", "t_к", "°C"}};
    study.points = {{1.5, {38.25}, false, ""}, {1.5e-7, {gap}, true, std::string(kOutsideField)}};
    const std::string plainHeader = HeaderAndRows(StudyCsv(study)).first;
    const struct {
        const char* what;
        CsvForm form;
        const char* start; // the first bytes
        const char* rows;
    } cases[] = {
        {"plain", kPlainCsv, "\"", "1.5,38.25,0,\n1.5e-07,,1,\"значение вне поля\"\n"},
        {"Russian", kRussianCsv, "\xEF\xBB\xBF\"", "1,5;38,25;0;\n1,5e-07;;1;\"значение вне поля\"\n"},
    };
    for (const auto& c : cases) {
        const std::string csv = StudyCsv(study, c.form);
        EXPECT_EQ(csv.substr(0, std::strlen(c.start)), c.start) << c.what;
        const auto [header, rows] = HeaderAndRows(csv.substr(std::strlen(c.start) - 1));
        EXPECT_EQ(rows, c.rows) << c.what;
        // The same titles, between the form's separators.
        std::string separated = plainHeader;
        for (std::size_t at = 0; (at = separated.find("\",\"", at)) != std::string::npos; at += 3)
            separated[at + 1] = c.form.separator;
        EXPECT_EQ(header, separated) << c.what;
    }
}

// A point misses a value when any of its results is a gap.
TEST(StudyTally, CountsGapsAndPointsOutsideAFormulasRange)
{
    const double gap = std::nan("");
    Study study;
    study.results = {{"tk", "t_к", "°C"}, {"sigma", "σ", "Вт/К"}};
    study.points = {{1, {gap, gap}, false, kNoAnswer}, {2, {30, gap}, true, kResultUndefined}, {3, {31, 2}, true, {}}, {4, {32, 2.1}, false, {}}};
    EXPECT_EQ(GapPoints(study), 2u);
    EXPECT_EQ(WarnedPoints(study), 2u);
    study.points.pop_back();
    study.points.front().values = {29, 1.9};
    EXPECT_EQ(GapPoints(study), 1u);
    EXPECT_EQ(FindResult(study, "sigma"), std::optional<std::size_t>(1));
    EXPECT_EQ(FindResult(study, "eps"), std::nullopt);
}

TEST(StudyAxis, AValueAlongTheAxisIsTheInverseOfItsPlace)
{
    for (const AxisSpan& axis : {AxisSpan{-20, 60, false, {}}, AxisSpan{1, 1000, true, {}}})
        for (double fraction : {0.0, 0.25, 0.5, 1.0})
            EXPECT_NEAR(AxisFraction(axis, AxisValue(axis, fraction)), fraction, 1e-12) << axis.log;
    EXPECT_NEAR(AxisValue({1, 1000, true, {}}, 1.0 / 3), 10, 1e-12);
}

TEST(OpeningStudy, ProposesHalfToTwiceTheValueInsideTheDomain)
{
    const struct {
        double current;
        Domain domain;
        double from, to;
    } cases[] = {
        {100, Domain::NonNegative, 50, 200}, {-10, Domain::Temperature, -20, -5}, {0, Domain::Finite, -1, 1},
        {0, Domain::NonNegative, 0, 1},      {0.8, Domain::Fraction, 0.4, 0.8},  {-200, Domain::Temperature, -200, -100},
    };
    for (const auto& c : cases) {
        const StudyRange range = ProposedRange(c.current, c.domain);
        EXPECT_EQ(range.from, c.from) << c.current;
        EXPECT_EQ(range.to, c.to) << c.current;
        EXPECT_EQ(range.count, kProposedStudyPoints);
        EXPECT_EQ(range.scale, StudyScale::Linear);
    }
}

TEST(OpeningStudy, TheRememberedStudyWhileItsInputIsTheCalculationsElseTheFirstInput)
{
    const CQORDoc doc = ExampleDoc(kSealedCaseApproxCode);
    const RememberedStudy remembered{5, "tc", -10, 40, 6, 1, "tk", "tk", 60};
    EXPECT_EQ(OpeningStudy(doc, &remembered), remembered);
    const RememberedStudy foreign{5, "Q", 1, 2, 6, 0, "tk", "", 0};
    for (const RememberedStudy* kept : {static_cast<const RememberedStudy*>(nullptr), &foreign}) {
        const RememberedStudy opening = OpeningStudy(doc, kept);
        const DocumentField first = DocumentFieldsOf(kSealedCaseApproxCode).front();
        CQORDoc copy = doc;
        const StudyRange proposed = ProposedRange(first.value(copy), first.info.domain);
        EXPECT_EQ(opening, (RememberedStudy{5, first.info.key, proposed.from, proposed.to, kProposedStudyPoints, 0,
                                            "tk0,tk,tk_check,sigma,eps", "", 0}));
    }
    const StudyRequest request = RequestOf(remembered);
    EXPECT_EQ(request.field, "tc");
    EXPECT_EQ(request.range.scale, StudyScale::Logarithmic);
    EXPECT_EQ(request.range.count, 6);
    EXPECT_EQ(RequestOf({5, "P", 1, 2, 3, 0, "tk0,sigma", "", 0}).results, (std::vector<std::string>{"tk0", "sigma"}));
    EXPECT_TRUE(request.answers.empty());
}

// The points computed on every core are those computed one after another, bit for bit.
TEST(StudyCores, GiveThePointsOneAfterAnotherWould)
{
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const PracticeEntry& practice : PracticeRegistry()) {
        CQORDoc doc = ExampleDoc(practice.code);
        for (const DocumentField& field : practice.fields) {
            const double value = field.value(doc);
            if (!(InDomain(field.info, value) && value > 0 && field.taken(doc)))
                continue;
            const auto made = MakeEvaluator(doc, {field.info.key, {}, {}, kRadiatorAnswers});
            const StudyEvaluator& evaluator = std::get<StudyEvaluator>(made);
            const StudyRange range{value / 4, value * 4, 300, StudyScale::Logarithmic};
            const Study study = RunStudy(evaluator, range);
            const std::vector<double> inputs = StudyValues(range);
            ASSERT_EQ(study.points.size(), inputs.size()) << practice.code;
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                const StudyPoint alone = evaluator.At(inputs[i]);
                const StudyPoint& point = study.points[i];
                ASSERT_TRUE(same(point.input, alone.input) && point.warned == alone.warned) << practice.code << " " << i;
                ASSERT_EQ(point.values.size(), alone.values.size());
                for (std::size_t j = 0; j < alone.values.size(); ++j)
                    EXPECT_TRUE(same(point.values[j], alone.values[j])) << practice.code << " " << i << " " << j;
            }
            break;
        }
    }
}

} // namespace
} // namespace qor

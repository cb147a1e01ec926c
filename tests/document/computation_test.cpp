#include "document/calculation_run.h"
#include "document/computation.h"
#include "document/practice_registry.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/radiator/radiator.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "study/answers_given.h"
#include "study/study.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Given;

// An unknown temperature finds a row of unknowns and asks nothing; a known one above the table
// takes the last row after the notice.
TEST(Computation, AnUnknownTemperatureFindsARowOfUnknownsWithoutTheNotice)
{
    test::ScriptedPrompts prompts;
    const std::string noFolder;
    Computation c(prompts, noFolder);
    const PropertyRow unknown = c.RowAt(std::numeric_limits<double>::quiet_NaN(), kMediumAir);
    for (const double value : {unknown.t, unknown.rho, unknown.cp, unknown.lambda, unknown.nu, unknown.beta, unknown.Pr})
        EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(prompts.Asked(kSearchNoticeQuestion).empty());
    EXPECT_EQ(c.RowAt(200, kMediumAir).t, kAirTableLast);
    EXPECT_EQ(prompts.Asked(kSearchNoticeQuestion).size(), 1u);
    EXPECT_EQ(c.RowAt(50, kMediumWater).t, 50);
}

// The radiator's dialogs answered as a designer would choose: a ribbed radiator on a 60 × 125 mm base.
void ScriptRadiator(test::ScriptedPrompts& prompts)
{
    prompts.Script("base", {Given({60, 125, 2})});
    prompts.Script("type", {Given(1), Given(1)});
    prompts.Script("profile", {Given(9), Given(9)});
}

// Every calculation of the registry computes its example to its answer with no view, no
// picture and no drawing surface, and reports finite numbers. Practice 7's example steps the
// overheat too little for its characteristic to reach the power: its temperature is undefined.
TEST(Computation, EveryExampleComputesToItsAnswerWithoutAView)
{
    const test::TempDir dir;
    for (const PracticeEntry& practice : PracticeRegistry()) {
        CQORDoc doc;
        doc.WorkDir = dir.Path().string();
        doc.PracticeType = practice.code;
        practice.loadExample(doc);
        test::ScriptedPrompts prompts;
        ScriptRadiator(prompts);
        PracticeResults outcome;
        ASSERT_TRUE(ComputeToAnswer(doc, outcome, prompts)) << practice.code;
        EXPECT_FALSE(outcome.Abandoned);
        EXPECT_TRUE(prompts.refused.empty()) << practice.code;
        const std::vector<DocumentResult>& results = practice.results;
        ASSERT_FALSE(results.empty());
        for (const DocumentResult& result : results) {
            const bool reached = practice.code != kSealedCaseCharCode || std::string(result.info.key) != "tk";
            EXPECT_EQ(std::isfinite(result.value(doc, outcome)), reached) << practice.code << " " << result.info.key;
        }
    }
}

// The choices made in the dialogs are kept in the order asked, one value per asking; values read
// off a chart for the case at hand are left to each case.
TEST(Computation, TheOutcomeKeepsTheChoicesGivenForAStudy)
{
    const test::TempDir dir;
    CQORDoc doc;
    doc.WorkDir = dir.Path().string();
    doc.PracticeType = kRadiatorCode;
    LoadRadiatorExample(doc);
    test::ScriptedPrompts prompts;
    ScriptRadiator(prompts);
    PracticeResults outcome;
    ASSERT_TRUE(ComputeToAnswer(doc, outcome, prompts));
    EXPECT_EQ(AnswersGiven(outcome),
              (std::vector<std::string>{"L1=60", "L2=125", "delta=2", "type=1,1", "profile=9,9", "material=0"}));
    EXPECT_FALSE(prompts.Asked("beta").empty());
}

// The bend question's answer is kept in the pipe's input and not asked again; a study repeats it.
TEST(Computation, APipeKeepsItsBend)
{
    CQORDoc doc;
    doc.PracticeType = kPipeFlowCode;
    LoadPipeFlowExample(doc);
    test::ScriptedPrompts prompts;
    prompts.Script("bend", {Given({1, 20})});
    PracticeResults outcome;
    ComputeCalculation(doc, outcome, prompts, {}, ComputeStart::Afresh);
    EXPECT_EQ(doc.In<PipeFlowInput>().BentPipe, 1);
    EXPECT_EQ(doc.In<PipeFlowInput>().R, 20);
    EXPECT_EQ(AnswersGiven(outcome), (std::vector<std::string>{"bent_pipe=1", "bend_radius=20"}));
    ComputeCalculation(doc, outcome, prompts, {}, ComputeStart::Afresh);
    EXPECT_EQ(prompts.Asked("bend").size(), 1u);
    EXPECT_TRUE(AnswersGiven(outcome).empty());
}

} // namespace
} // namespace qor

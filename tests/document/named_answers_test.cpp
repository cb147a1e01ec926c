/*
 * Tests NamedAnswers, which stores "name=value,value..." answers and hands them out one value per
 * asking, and AnsweringPrompts, which answers each question field from that store by the field's
 * name instead of opening a dialog. Add returns an error text on refusal. Take returns the next
 * value or the given default, and Exhausted and Unasked report what is left. The last test checks
 * every registered calculation's question names against the answer syntax.
 */
#include "document/answering_prompts.h"
#include "document/named_answers.h"
#include "document/practice_registry.h"
#include "document/questions.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "practices/resistance_conversion/resistance_conversion.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(NamedAnswers, GivesOneValuePerAskingAndRepeatsTheLast)
{
    NamedAnswers answers;
    // Add's optional holds an error text only when the input is refused, so an empty result means
    // the answer was stored.
    ASSERT_FALSE(answers.Add("profile=3,12.5").has_value());
    EXPECT_FALSE(answers.Exhausted("profile"));
    EXPECT_EQ(answers.Take("profile", 1), 3);
    EXPECT_FALSE(answers.Exhausted("profile"));
    EXPECT_EQ(answers.Take("profile", 1), 12.5);
    // Exhausted turns true once the last value has been handed out, not when a later Take first
    // falls back to repeating it.
    EXPECT_TRUE(answers.Exhausted("profile"));
    EXPECT_EQ(answers.Take("profile", 1), 12.5);
    // Unanswered: as the dialog opens, and every asking would answer the same.
    EXPECT_EQ(answers.Take("L1", 40), 40);
    EXPECT_TRUE(answers.Exhausted("L1"));
}

TEST(NamedAnswers, RefusesWhatIsNotAnAnswer)
{
    NamedAnswers answers;
    // Each input fails for one reason: no '=', an empty or spaced name, an empty or trailing-comma
    // value, a non-number, NaN, infinity, or a number beyond double range.
    for (const char* given : {"L1", "=3", "L 1=3", "L1=", "L1=3,", "L1=x", "L1=nan", "L1=inf", "L1=1e999"})
        EXPECT_TRUE(answers.Add(given).has_value()) << given;
    // Unasked is still empty, so a refused input leaves nothing behind.
    EXPECT_TRUE(answers.Unasked().empty());
}

TEST(NamedAnswers, ALaterAnswerToTheSameQuestionReplacesTheEarlier)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("delta=1").has_value());
    ASSERT_FALSE(answers.Add("delta=2").has_value());
    ASSERT_FALSE(answers.Add("beta=0.5").has_value());
    EXPECT_EQ(answers.Take("delta", 0), 2);
    // delta has been taken and beta never was, so only beta is listed.
    EXPECT_EQ(answers.Unasked(), std::vector<std::string>{"beta"});
}

// Keeps each message text so a test can see what a refused answer showed.
class Recorder : public AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;
    void Message(MessageIcon, const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

std::optional<double> AskPressure(Prompts& prompts)
{
    return AskOne(prompts, MissingValue(kPressureFactorQuestion, {3}, 1.1));
}

TEST(AnsweringPrompts, ARefusedAnswerStopsOnlyWhenNothingNewIsLeft)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("pressure_factor=0,1.2").has_value());
    Recorder prompts(answers);
    EXPECT_EQ(AskPressure(prompts), 0);
    // With 1.2 still waiting, the refusal only shows its message, and the next asking gets the new
    // value.
    prompts.RefuseAnswer(kPressureFactorQuestion, MessageIcon::Error, "no");
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"no"});
    EXPECT_EQ(AskPressure(prompts), 1.2);
    // Nothing new is left, so the refused 1.2 would come back on every asking; UnsettledQuestion
    // is thrown instead.
    EXPECT_THROW(prompts.RefuseAnswer(kPressureFactorQuestion, MessageIcon::Error, "no"), UnsettledQuestion);
}

TEST(AnsweringPrompts, AnswersEachValueByItsNameOrAsTheDialogOpens)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("turbulent_factor=1.3").has_value());
    ASSERT_FALSE(answers.Add("search_notice=1").has_value());
    ASSERT_FALSE(answers.Add("bend_radius=25").has_value());
    Recorder prompts(answers);
    EXPECT_EQ(AskOne(prompts, MissingValue(kTurbulentFactorQuestion, {5e4, 60}, 1.02)), 1.3);
    EXPECT_EQ(AskOne(prompts, MissingValue(kLaminarFactorQuestion, {60}, 1.28)), 1.28);
    EXPECT_EQ(AskOne(prompts, SearchNotice(150, 140, 0, false)), 1);
    const Question bend{"bend", QuestionKind::Choice, {{"bent_pipe", 0}, {"bend_radius", 10}}, {}, {}};
    // Answers match single fields: bent_pipe has none and keeps its 0, while bend_radius takes 25
    // in place of 10.
    EXPECT_EQ(prompts.Ask(bend), (std::vector<double>{0, 25}));

    NamedAnswers none;
    Recorder unanswered(none);
    EXPECT_EQ(AskOne(unanswered, SearchNotice(150, 140, 0, false)), 0);
}

// A slider or a radio group holds a whole position within its range; a list index it does not
// hold selects nothing.
// Within its slider or list an answer is fitted as the dialog would hold it; beyond them it is
// refused: the dialog could not have been given it.
TEST(AnsweringPrompts, FitsEachAnswerToWhatTheDialogCanHold)
{
    constexpr double kRefused = -99;
    struct Case {
        AnswerFit fit;
        double given;
        double held;
    };
    for (const Case c : {Case{AnswerFit::Clamped, 3.4, 3}, Case{AnswerFit::Clamped, 12, 12}, Case{AnswerFit::Clamped, 99, kRefused},
                         Case{AnswerFit::Clamped, -5, kRefused}, Case{AnswerFit::Listed, 4.5, 4}, Case{AnswerFit::Listed, 5, kRefused},
                         Case{AnswerFit::Listed, -1, kRefused}, Case{AnswerFit::AsGiven, 2.5, 2.5}}) {
        NamedAnswers answers;
        ASSERT_FALSE(answers.Add("x=" + std::to_string(c.given)).has_value());
        Recorder prompts(answers);
        // Listed fields get bounds 0 to 4, the others 1 to 12. Clamped 3.4 is held as 3 and Listed
        // 4.5 as 4, while 99, -5, 5 and -1 are refused, and AsGiven passes 2.5 through.
        const double max = c.fit == AnswerFit::Listed ? 4 : 12;
        const Question question{"x", QuestionKind::Choice, {{"x", 1, c.fit, c.fit == AnswerFit::Listed ? 0.0 : 1.0, max}}, {}, {}};
        if (c.held == kRefused)
            EXPECT_THROW(AskOne(prompts, question), AnswerOutsideDialog) << c.given;
        else
            EXPECT_EQ(AskOne(prompts, question), c.held) << c.given;
    }
}

TEST(Questions, EveryNameIsShortAsciiAndUniqueWithinItsCalculation)
{
    for (const PracticeEntry& practice : PracticeRegistry()) {
        const std::vector<QuestionInfo> questions = QuestionsOf(practice.code);
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const std::string name = questions[i].name;
            // A name that Add refuses could never be answered.
            EXPECT_FALSE(NamedAnswers().Add(name + "=1").has_value()) << name;
            for (std::size_t j = i + 1; j < questions.size(); ++j)
                EXPECT_NE(name, questions[j].name) << CodeNumber(practice.code);
        }
    }
    // Without these checks, a QuestionsOf that returned nothing would let the loop above pass with
    // no work.
    EXPECT_FALSE(QuestionsOf(kPipeFlowCode).empty());
    EXPECT_TRUE(QuestionsOf(kResistanceConversionCode).empty());
}

} // namespace
} // namespace qor

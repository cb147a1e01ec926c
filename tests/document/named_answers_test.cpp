#include "document/answering_prompts.h"
#include "document/named_answers.h"
#include "document/questions.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(NamedAnswers, GivesOneValuePerAskingAndRepeatsTheLast)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("profile=3,12.5").has_value());
    EXPECT_FALSE(answers.Exhausted("profile"));
    EXPECT_EQ(answers.Take("profile", 1), 3);
    EXPECT_FALSE(answers.Exhausted("profile"));
    EXPECT_EQ(answers.Take("profile", 1), 12.5);
    EXPECT_TRUE(answers.Exhausted("profile"));
    EXPECT_EQ(answers.Take("profile", 1), 12.5);
    // Unanswered: as the dialog opens, and every asking would answer the same.
    EXPECT_EQ(answers.Take("L1", 40), 40);
    EXPECT_TRUE(answers.Exhausted("L1"));
}

TEST(NamedAnswers, RefusesWhatIsNotAnAnswer)
{
    NamedAnswers answers;
    for (const char* given : {"L1", "=3", "L 1=3", "L1=", "L1=3,", "L1=x", "L1=nan", "L1=inf", "L1=1e999"})
        EXPECT_TRUE(answers.Add(given).has_value()) << given;
    EXPECT_TRUE(answers.Unasked().empty());
}

TEST(NamedAnswers, ALaterAnswerToTheSameQuestionReplacesTheEarlier)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("delta=1").has_value());
    ASSERT_FALSE(answers.Add("delta=2").has_value());
    ASSERT_FALSE(answers.Add("beta=0.5").has_value());
    EXPECT_EQ(answers.Take("delta", 0), 2);
    EXPECT_EQ(answers.Unasked(), std::vector<std::string>{"beta"});
}

class Recorder : public AnsweringPrompts {
public:
    using AnsweringPrompts::AnsweringPrompts;
    void Message(MessageIcon, const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

TEST(AnsweringPrompts, ARefusedAnswerStopsOnlyWhenNothingNewIsLeft)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("pressure_factor=0,1.2").has_value());
    Recorder prompts(answers);
    EXPECT_EQ(prompts.AskPressureFactor(3, 1.1), 0);
    prompts.RefuseAnswer(kPressureFactorQuestion, MessageIcon::Error, "no");
    EXPECT_EQ(prompts.shown, std::vector<std::string>{"no"});
    EXPECT_EQ(prompts.AskPressureFactor(3, 1.1), 1.2);
    EXPECT_THROW(prompts.RefuseAnswer(kPressureFactorQuestion, MessageIcon::Error, "no"), UnsettledQuestion);
}

TEST(AnsweringPrompts, AnswersTheTableQuestionsByNameOrAsTheDialogsOpen)
{
    NamedAnswers answers;
    ASSERT_FALSE(answers.Add("turbulent_factor=1.3").has_value());
    ASSERT_FALSE(answers.Add("search_notice=1").has_value());
    Recorder prompts(answers);
    EXPECT_EQ(prompts.AskTurbulentLengthFactor(5e4, 60, 1.02), 1.3);
    EXPECT_EQ(prompts.AskLaminarLengthFactor(60, 1.28), 1.28);
    EXPECT_EQ(prompts.AskTransitionalFactorK(1e5, 33), 33);
    EXPECT_EQ(prompts.TemperatureSearchNotice(150, 140, 0, false), true);

    NamedAnswers none;
    Recorder unanswered(none);
    EXPECT_EQ(unanswered.TemperatureSearchNotice(150, 140, 0, false), false);
}

TEST(Questions, EveryNameIsShortAsciiAndUniqueWithinItsCalculation)
{
    for (int code : {0, 3, 4, 5, 6, 7, 8}) {
        const std::vector<Question> questions = QuestionsOf(code);
        EXPECT_FALSE(questions.empty()) << code;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const std::string name = questions[i].name;
            EXPECT_FALSE(NamedAnswers().Add(name + "=1").has_value()) << name;
            for (std::size_t j = i + 1; j < questions.size(); ++j)
                EXPECT_NE(name, questions[j].name) << code;
        }
    }
    EXPECT_TRUE(QuestionsOf(11).empty());
}

} // namespace
} // namespace qor

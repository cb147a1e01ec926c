#include "cli/render_options.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(RenderOptions, ReadsAFileOrAnExample)
{
    const auto file = ParseRenderOptions({"calc.qor", "-o", "out.png", "--hard-copy", "--graf", "g"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(file));
    const RenderOptions& f = std::get<RenderOptions>(file);
    EXPECT_EQ(f.inputFile, "calc.qor");
    EXPECT_EQ(f.output, "out.png");
    EXPECT_TRUE(f.hardCopy);
    EXPECT_EQ(f.grafDir, "g");
    EXPECT_EQ(f.scale, 1);

    const auto scaled = ParseRenderOptions({"--example", "12", "-o", "p.png", "--scale", "2.5"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(scaled));
    EXPECT_EQ(std::get<RenderOptions>(scaled).scale, 2.5);

    const auto example = ParseRenderOptions({"--example", "11", "-o", "p.txt", "--stage", "2"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(example));
    EXPECT_EQ(std::get<RenderOptions>(example).exampleCode, 11);
    EXPECT_EQ(std::get<RenderOptions>(example).stage, 2);

    const auto answered = ParseRenderOptions({"--example", "10", "--answer", "L1=80", "--answer", "type=2,1", "-o", "p.png"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(answered));
    EXPECT_EQ(std::get<RenderOptions>(answered).answers, (std::vector<std::string>{"L1=80", "type=2,1"}));

    const auto questions = ParseRenderOptions({"--questions", "10"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(questions));
    EXPECT_EQ(std::get<RenderOptions>(questions).questionsOf, 10);
}

TEST(RenderOptions, RefusesWhatCannotBeRendered)
{
    const std::vector<std::vector<std::string>> bad{
        {"-o", "x.png"},                            // nothing to render
        {"a.qor", "--example", "11", "-o", "x.png"}, // both
        {"a.qor"},                                  // no output
        {"--example", "twelve", "-o", "x.png"},
        {"--example", "11", "-o"},
        {"a.qor", "b.qor", "-o", "x.png"},
        {"a.qor", "-o", "x.png", "--colour"},
        {"a.qor", "-o", "x.png", "--stage", "-1"},
        {"a.qor", "-o", "x.png", "--answer"},
        {"--questions", "ten"},
        {"a.qor", "-o", "x.png", "--scale", "0"},
        {"a.qor", "-o", "x.png", "--scale", "-2"},
        {"a.qor", "-o", "x.png", "--scale", "9"},
        {"a.qor", "-o", "x.png", "--scale", "2x"},
        {"a.qor", "-o", "x.png", "--scale", "nan"},
    };
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseRenderOptions(args))) << args.front();
}

} // namespace
} // namespace qor

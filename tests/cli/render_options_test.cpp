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

    const auto example = ParseRenderOptions({"--example", "11", "-o", "p.txt", "--stage", "2"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(example));
    EXPECT_EQ(std::get<RenderOptions>(example).exampleCode, 11);
    EXPECT_EQ(std::get<RenderOptions>(example).stage, 2);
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
    };
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseRenderOptions(args))) << args.front();
}

} // namespace
} // namespace qor

/*
 * Tests ParseRenderOptions, which turns a list of command-line arguments into a std::variant
 * holding either a RenderOptions value or an error string, and RenderHelp, which returns the help
 * text. The cases cover single renders of a file or an example, notes built from several sources
 * with charts attached to them, tolerance requests, the CSV form of a table, and a long list of
 * argument lists that must yield an error. The last test checks the help text against the practice
 * registry, so every question of every practice must be listed with its practice codes.
 */
#include "cli/render_options.h"
#include "document/practice_registry.h"
#include "document/questions.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(RenderOptions, ReadsAFileOrAnExample)
{
    // A bare argument becomes the input file, and --graf takes the next argument as a directory;
    // with no --scale given, the scale stays at 1.
    const auto file = ParseRenderOptions({"calc.qor", "-o", "out.png", "--hard-copy", "--graf", "g"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(file));
    const RenderOptions& f = std::get<RenderOptions>(file);
    EXPECT_EQ(f.inputFile, "calc.qor");
    EXPECT_EQ(f.output, "out.png");
    EXPECT_TRUE(f.hardCopy);
    EXPECT_EQ(f.grafDir, "g");
    EXPECT_EQ(f.scale, 1);

    // The scale takes a fraction such as 2.5, not only whole numbers.
    const auto scaled = ParseRenderOptions({"--example", "12", "-o", "p.png", "--scale", "2.5"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(scaled));
    EXPECT_EQ(std::get<RenderOptions>(scaled).scale, 2.5);

    const auto example = ParseRenderOptions({"--example", "11", "-o", "p.txt", "--stage", "2"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(example));
    EXPECT_EQ(std::get<RenderOptions>(example).exampleCode, 11);
    EXPECT_EQ(std::get<RenderOptions>(example).stage, 2);

    // --answer may repeat; each value is kept whole and in the order given, commas included.
    const auto answered = ParseRenderOptions({"--example", "10", "--answer", "L1=80", "--answer", "type=2,1", "-o", "p.png"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(answered));
    EXPECT_EQ(std::get<RenderOptions>(answered).answers, (std::vector<std::string>{"L1=80", "type=2,1"}));

    // --questions stands on its own and needs no -o output.
    const auto questions = ParseRenderOptions({"--questions", "10"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(questions));
    EXPECT_EQ(std::get<RenderOptions>(questions).questionsOf, 10);
}

TEST(RenderOptions, ReadsANoteOfFilesAndExamplesInTheirOrder)
{
    // Each file or --example in report mode opens a new NoteSource, and every --chart after it
    // joins that source until the next one begins, so example 3 and b.qor get no charts.
    const auto parsed = ParseRenderOptions({"--report", "a.qor", "--chart", "s.svg", "--chart", "t.png", "--example", "3", "b.qor",
                                            "--example", "10", "--chart", "u.svg", "--frame", "f.ini", "--section-numbers",
                                            "--answer", "L1=80", "-o", "note.odt"});
    // gtest evaluates the streamed message only when the assertion fails, so std::get<std::string>
    // runs only when the variant holds the error.
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed)) << std::get<std::string>(parsed);
    const RenderOptions& options = std::get<RenderOptions>(parsed);
    EXPECT_TRUE(options.report && options.sectionNumbers && !options.singleSpacing);
    EXPECT_EQ(options.frameFile, "f.ini");
    std::vector<std::string> order;
    for (const NoteSource& source : options.noteSources) {
        // An example source is named by its code and a file source by its path, then followed by
        // its charts, so one comparison checks both the grouping and the order.
        order.push_back(source.exampleCode ? std::to_string(*source.exampleCode) : source.file);
        order.insert(order.end(), source.charts.begin(), source.charts.end());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"a.qor", "s.svg", "t.png", "3", "b.qor", "10", "u.svg"}));
    // Answers given in report mode still go to the top-level answers list, not to any one source.
    EXPECT_EQ(options.answers, std::vector<std::string>{"L1=80"});
}

TEST(RenderOptions, ReadsATolerancesRequest)
{
    // "P=±10%" is a relative tolerance and "tc=15..35" is a range; --normal, --samples, --seed and
    // --limit all land in the same ToleranceRequest.
    const auto parsed = ParseRenderOptions({"--example", "5", "--tolerance", "P=±10%", "--tolerance", "tc=15..35", "--normal",
                                            "--samples", "2000", "--seed", "9", "--limit", "tk>=30", "--answer", "L1=80",
                                            "-o", "t.csv"});
    ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed));
    const ToleranceRequest& request = std::get<RenderOptions>(parsed).tolerance;
    ASSERT_EQ(request.tolerances.size(), 2u);
    EXPECT_EQ(request.tolerances[1].kind, ToleranceKind::Range);
    EXPECT_EQ(request.spread, Spread::Normal);
    EXPECT_EQ(request.samples, 2000u);
    EXPECT_EQ(request.seed, 9u);
    ASSERT_TRUE(request.limit);
    // "tk>=30" sets a lower bound, so the limit exists but is not an upper one.
    EXPECT_FALSE(request.limit->upper);
    // The --answer values are copied into the tolerance request as well.
    EXPECT_EQ(request.answers, std::vector<std::string>{"L1=80"});
}

TEST(RenderOptions, ReadsTheFormOfATable)
{
    // Each case pairs an argument list with the CsvForm it must produce: "C" gives the same form
    // as no --csv-locale at all, and "ru" works with either a study or a tolerance request.
    const struct {
        std::vector<std::string> args;
        CsvForm form;
    } cases[] = {
        {{"--example", "5", "--study", "P=1:2:3", "-o", "x.csv"}, kPlainCsv},
        {{"--example", "5", "--study", "P=1:2:3", "--csv-locale", "C", "-o", "x.csv"}, kPlainCsv},
        {{"--example", "5", "--study", "P=1:2:3", "--csv-locale", "ru", "-o", "x.csv"}, kRussianCsv},
        {{"--example", "5", "--tolerance", "P=±5", "--csv-locale", "ru", "-o", "x.csv"}, kRussianCsv},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseRenderOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed)) << std::get<std::string>(parsed);
        // The failure message prints the third and sixth arguments, which are enough to tell the
        // four cases apart.
        EXPECT_TRUE(std::get<RenderOptions>(parsed).csv == c.form) << c.args[2] << " " << c.args[5];
    }
}

TEST(RenderOptions, RefusesWhatCannotBeRendered)
{
    // Every list here must come back as an error string. Among them are a missing source or
    // output, a file together with an example, non-numeric or negative numbers, and scales outside
    // the accepted range (0, 0.0001, 9, nan and "2x" are refused while 2.5 passes). Also refused
    // are a tolerance without ±, 0 or more than 1000000 samples, any single-use option given
    // twice, sampling options without a tolerance, note-only options outside --report, a note not
    // written as ODT or PDF, and a --csv-locale other than C or ru or one that has no CSV study to
    // go with it.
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
        {"a.qor", "-o", "x.csv", "--tolerance", "P=5"},
        {"a.qor", "-o", "x.csv", "--tolerance", "P=±5", "--samples", "0"},
        {"a.qor", "-o", "x.csv", "--tolerance", "P=±5", "--samples", "1000001"},
        {"a.qor", "-o", "x.csv", "--tolerance", "P=±5", "--seed", "-1"},
        {"a.qor", "-o", "x.csv", "--tolerance", "P=±5", "--limit", "tk=60"},
        {"a.qor", "-o", "x.csv", "--tolerance", "P=±5", "--result", "tk", "--result", "sigma"},
        {"a.qor", "-o", "x.csv", "--tolerance", "P=±5", "--study", "P=1:2:3"},
        {"a.qor", "-o", "x.csv", "--samples", "100"}, // no tolerance to sample
        {"a.qor", "-o", "x.csv", "--normal"},
        {"a.qor", "-o", "x.png", "--stage", "1001"},    // no calculation has so many stages
        {"a.qor", "-o", "x.png", "--scale", "0.0001"},
        {"--fields", "7", "-o", "x.png"},               // lists, renders nothing
        {"--questions", "10", "--example", "10"},
        {"--example", "1", "--example", "2", "-o", "x.png"},
        {"--example", "5", "--study", "P=1:2:3", "--study", "tc=1:2:3", "-o", "x.csv"},
        {"a.qor", "-o", "x.png", "-o", "y.png"},
        {"--report", "-o", "note.odt"},                           // nothing to write of
        {"--report", "a.qor", "-o", "note.png"},                  // a note is ODT or PDF
        {"--report", "a.qor", "--stage", "2", "-o", "note.pdf"},  // every stage goes in
        {"--report", "--report", "a.qor", "-o", "note.pdf"},
        {"a.qor", "--frame", "f.ini", "-o", "x.png"},             // a frame belongs to a note
        {"a.qor", "--section-numbers", "-o", "x.png"},
        {"--report", "--chart", "s.svg", "a.qor", "-o", "note.pdf"}, // a chart ends the section before it
        {"a.qor", "--chart", "s.svg", "-o", "x.png"},                // a chart belongs to a note
        {"--report", "a.qor", "-o", "note.pdf", "--chart"},
        {"--example", "5", "--study", "P=1:2:3", "--csv-locale", "de", "-o", "x.csv"},
        {"--example", "5", "--study", "P=1:2:3", "--csv-locale", "ru", "-o", "x.txt"}, // no table to write
        {"--example", "5", "--csv-locale", "ru", "-o", "x.png"},                      // no study
        {"--example", "5", "--study", "P=1:2:3", "--csv-locale", "ru", "--csv-locale", "C", "-o", "x.csv"},
    };
    // Only the first argument is printed on failure, which is enough to find the list among the
    // bad ones.
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseRenderOptions(args))) << args.front();
}

} // namespace
} // namespace qor

namespace qor {
namespace {

TEST(RenderOptions, HelpListsEveryOptionAndTheQuestionNames)
{
    // --help and -h must set help, while --version parses but leaves help false.
    for (const char* option : {"--help", "-h", "--version"}) {
        const auto parsed = ParseRenderOptions({option});
        ASSERT_TRUE(std::holds_alternative<RenderOptions>(parsed)) << option;
        EXPECT_NE(std::get<RenderOptions>(parsed).help, std::string(option) == "--version") << option;
    }
    const std::string help = RenderHelp();
    // Each option name and the FILE.qor placeholder must appear somewhere in the help text.
    for (const char* option : {"FILE.qor", "--example", "-o", "--stage", "--answer", "--questions", "--hard-copy",
                               "--graf", "--help", "--version", "--chart", "--tolerance", "--normal", "--samples", "--seed",
                               "--limit", "--csv-locale"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Every question of every registered practice must have a help line that starts with two
    // spaces, its name and " (", followed by a comma-separated list of codes that ends in ')'.
    for (const PracticeEntry& practice : PracticeRegistry())
        for (const QuestionInfo& question : practice.questions) {
            const std::size_t line = help.find("  " + std::string(question.name) + " (");
            ASSERT_NE(line, std::string::npos) << question.name;
            // The substring runs from the start of that line up to, but not including, the closing
            // parenthesis.
            const std::string codes = help.substr(line, help.find(')', line) - line);
            // Putting a comma before and after the list lets ",N," match only whole numbers. For
            // example, "(10,11" becomes ",10,11,", which contains ",11," but not ",1,", so code 1
            // cannot wrongly match 10 or 11.
            EXPECT_NE(("," + codes.substr(codes.find('(') + 1) + ",").find("," + std::to_string(CodeNumber(practice.code)) + ","),
                      std::string::npos)
                << question.name << " " << practice.code;
        }
}

} // namespace
} // namespace qor

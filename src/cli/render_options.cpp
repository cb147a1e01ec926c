#include "cli/render_options.h"

#include "document/practice_registry.h"
#include "document/questions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace qor {

const char* const kRenderUsage =
    "usage: qor-render (FILE.qor | --example CODE) -o OUT.(png|pdf|svg|txt)\n"
    "                  [--stage N] [--answer NAME=VALUE[,VALUE...]]... [--hard-copy] [--graf DIR]\n"
    "                  [--scale S] [--strict]\n"
    "       qor-render --questions CODE | --help | --version\n"
    "  FILE.qor         a calculation file\n"
    "  --example CODE   the example data of the calculation CODE (practice number - 1; 100 the task)\n"
    "  -o OUT           the page as PNG, PDF, SVG, or TXT: a listing of what the page draws\n"
    "  --stage N        the page after the continue command was used N times\n"
    "  --scale S        a PNG S times larger (up to 8), pictures drawn from their vector form\n"
    "  --answer         answers a question by name, one value per asking, the last repeating;\n"
    "                   an unanswered question is answered as its dialog opens\n"
    "  --questions CODE lists the names of the questions the calculation CODE may ask\n"
    "  --hard-copy      draws the page as it is printed\n"
    "  --strict         exits with 3 when a step used a formula outside its range (each is\n"
    "                   printed as a warning in any case)\n"
    "  --graf DIR       takes the formula pictures from DIR\n"
    "  --help           this text, with the questions\n"
    "  --version        the version\n";

namespace {

std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

constexpr double kLargestScale = 8;

std::optional<double> ParseScale(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0 && value <= kLargestScale))
        return std::nullopt;
    return value;
}

} // namespace

std::string RenderHelp()
{
    std::string help = kRenderUsage;
    // Each name once, with the codes of the calculations that ask it.
    std::vector<std::pair<Question, std::string>> named;
    for (const PracticeEntry& practice : PracticeRegistry())
        for (const Question& question : QuestionsOf(practice.code)) {
            const auto same = std::ranges::find_if(named, [&](const auto& n) {
                return std::string_view(n.first.name) == question.name;
            });
            if (same == named.end())
                named.push_back({question, std::to_string(practice.code)});
            else
                same->second += "," + std::to_string(practice.code);
        }
    help += "\nQuestions for --answer (the codes of the calculations that ask them):\n";
    for (const auto& [question, codes] : named)
        help += "  " + std::string(question.name) + " (" + codes + "): " + question.meaning + '\n';
    return help;
}

std::variant<RenderOptions, std::string> ParseRenderOptions(const std::vector<std::string>& args)
{
    RenderOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "-o" || arg == "--example" || arg == "--stage" || arg == "--graf" ||
                                arg == "--answer" || arg == "--questions" || arg == "--scale";
        if (takesValue && i + 1 == args.size())
            return "option " + arg + " needs a value";
        if (arg == "-o") {
            options.output = args[++i];
        } else if (arg == "--graf") {
            options.grafDir = args[++i];
        } else if (arg == "--answer") {
            options.answers.push_back(args[++i]);
        } else if (arg == "--scale") {
            const std::optional<double> scale = ParseScale(args[++i]);
            if (!scale)
                return "option --scale needs a number above 0 and up to 8, not \"" + args[i] + "\"";
            options.scale = *scale;
        } else if (arg == "--example" || arg == "--stage" || arg == "--questions") {
            const std::optional<int> value = ParseInt(args[++i]);
            if (!value)
                return "option " + arg + " needs a whole number, not \"" + args[i] + "\"";
            if (arg == "--stage" && *value < 0)
                return "option --stage needs a number of continues, 0 or more";
            std::optional<int>& target = arg == "--example" ? options.exampleCode
                                         : arg == "--stage" ? options.stage
                                                            : options.questionsOf;
            target = value;
        } else if (arg == "--hard-copy") {
            options.hardCopy = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return "unknown option " + arg;
        } else if (options.inputFile.empty()) {
            options.inputFile = arg;
        } else {
            return "only one calculation file can be rendered at a time";
        }
    }
    if (options.questionsOf || options.help || options.version)
        return options;
    if (options.inputFile.empty() == !options.exampleCode)
        return "give either a calculation file or --example CODE";
    if (options.output.empty())
        return "give the output file with -o OUT";
    return options;
}

} // namespace qor

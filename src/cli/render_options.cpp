/*
 * Turns the qor-render argument list into RenderOptions, or into a one-line reason why it is
 * wrong, and writes the help text. ParseRenderOptions first rejects options repeated where only
 * one is allowed. It then walks the arguments once: each option listed as taking a value consumes
 * the next argument, and any bare argument becomes a calculation source. Finally it checks the
 * combinations of the chosen mode, in this order: note, listing or help, tolerance analysis,
 * study, and page. RenderHelp adds the questions of every registered practice to the usage text.
 */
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
    "       qor-render (FILE.qor | --example CODE) --study FIELD=FROM:TO:COUNT[:log]\n"
    "                  [--result NAME]... [--goal NAME=VALUE] [--answer ...] [--csv-locale C|ru]\n"
    "                  -o OUT.(csv|txt|png|svg|pdf)\n"
    "       qor-render (FILE.qor | --example CODE) --tolerance NAME=(±W|±W%|FROM..TO)... [--normal]\n"
    "                  [--samples N] [--seed S] [--limit NAME<=V|NAME>=V] [--result NAME] [--answer ...]\n"
    "                  [--csv-locale C|ru] -o OUT.(csv|txt|png|svg|pdf)\n"
    "       qor-render --report ((FILE.qor | --example CODE) [--chart CHART.(svg|png)]...)...\n"
    "                  [--frame FIELDS.ini] [--section-numbers] [--single-spacing] [--graf DIR]\n"
    "                  -o NOTE.(odt|pdf)\n"
    "       qor-render --questions CODE | --fields CODE | --help | --version\n"
    "  FILE.qor         a calculation file\n"
    "  --example CODE   the example data of the calculation CODE (practice number - 1; 100 the task)\n"
    "  -o OUT           the page as PNG, PDF, SVG, or TXT: a listing of what the page draws\n"
    "  --stage N        the page after the continue command was used N times\n"
    "  --scale S        a PNG S times larger (up to 8), pictures drawn from their vector form\n"
    "  --answer         answers a question by name, one value per asking, the last repeating;\n"
    "                   an unanswered question is answered as its dialog opens\n"
    "  --questions CODE lists the names of the questions the calculation CODE may ask\n"
    "  --hard-copy      draws the page as it is printed\n"
    "  --strict         exits with 3 when a step used a formula outside its range or its\n"
    "                   second method differs beyond 30 % (each is printed as a warning)\n"
    "  --graf DIR       takes the formula pictures from DIR\n"
    "  --study FIELD=FROM:TO:COUNT[:log]\n"
    "                   computes the calculation for COUNT (2..10000) values of the input FIELD\n"
    "                   from FROM to TO, evenly or in equal ratios, and writes the results as a\n"
    "                   table (.csv, .txt) or their curves (.png, .svg, .pdf)\n"
    "  --result NAME    a result of the study (repeatable; none given: every result)\n"
    "  --goal NAME=VALUE  finds the input at which the result NAME reaches VALUE\n"
    "  --tolerance NAME=±W | NAME=±W% | NAME=FROM..TO\n"
    "                   a tolerance of the input NAME (repeatable; +- for ±): the result's nominal\n"
    "                   value, worst case over the corners of the tolerances, Monte Carlo mean,\n"
    "                   deviation and percentiles, and its sensitivity to each input\n"
    "  --normal         samples each input normally, its tolerance 3σ (default: uniformly)\n"
    "  --samples N      Monte Carlo samples, 1..1000000 (default 10000)\n"
    "  --seed S         the generator's seed: the same seed gives the same samples (default 1)\n"
    "  --limit NAME<=V  the share of samples past the limit, with its 95 % interval\n"
    "                   (the output: every sample as .csv, the figures as .txt, the histogram\n"
    "                   and the sensitivities as .png, .svg, .pdf)\n"
    "  --csv-locale C|ru  the form of a study's or an analysis's .csv: C (the default) separates\n"
    "                   cells with \",\" and writes \".\" in numbers; ru with \";\" and a decimal comma,\n"
    "                   in UTF-8 with a byte order mark, as a spreadsheet in a Russian locale opens it\n"
    "  --report         an explanatory note of the calculations in the order given: every stage's\n"
    "                   steps as running text, numbered formulas (editable in the ODT), their\n"
    "                   symbols explained, the key results in a last table\n"
    "  --chart CHART    a study or tolerance chart saved as .svg or .png, at the end of the\n"
    "                   section of the calculation before it (repeatable)\n"
    "  --frame FIELDS.ini  the frame and title block, filled from the [Frame] group: Designation,\n"
    "                   Title, Developer, Checker, Organisation\n"
    "  --section-numbers  numbers formulas by section: (2.1)\n"
    "  --single-spacing   single line spacing instead of 1.5\n"
    "  --fields CODE    lists the inputs and the results of the calculation CODE\n"
    "  --help           this text, with the questions\n"
    "  --version        the version\n";

namespace {

// The whole text must be the number: "12" gives 12, while "12x", "", " 12" and "+12" fail; a
// leading minus is accepted.
std::optional<int> ParseInt(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Like ParseInt but for a double in the C form, independent of locale; "1e3" gives 1000, and
// from_chars also accepts "inf" and "nan".
std::optional<double> ParseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

constexpr double kSmallestScale = 0.1; // below, a page is a few pixels wide
constexpr double kLargestScale = 8;
constexpr int kMostContinues = 1000;     // far more than any calculation has stages

std::optional<double> ParseScale(const std::string& text)
{
    const std::optional<double> value = ParseNumber(text);
    // Written as a negated range test, so NaN, which fails both comparisons, is rejected along
    // with values outside 0.1..8.
    if (!value || !(*value >= kSmallestScale && *value <= kLargestScale))
        return std::nullopt;
    return value;
}

// Keeps empty parts: "a::b" splits into "a", "" and "b", and "" gives one empty part; the last
// part uses substr with npos, which takes the rest.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos)
            return parts;
        at = next + 1;
    }
}

// "P=10:200:50" or "G=0.001:0.1:30:log"; the reason when it is not that.
std::optional<std::string> ParseStudy(const std::string& given, RenderOptions& options)
{
    const std::size_t equals = given.find('=');
    const std::string form = "option --study needs FIELD=FROM:TO:COUNT[:log], not \"" + given + "\"";
    // An '=' at position 0 means the field name is missing, as in "=1:2:3".
    if (equals == 0 || equals == std::string::npos)
        return form;
    const std::vector<std::string_view> parts = Split(std::string_view(given).substr(equals + 1), ':');
    // Three parts, or four when the fourth is exactly "log"; "P=10:200:50:lin" fails.
    if (parts.size() != 3 && !(parts.size() == 4 && parts[3] == "log"))
        return form;
    const std::optional<double> from = ParseNumber(parts[0]);
    const std::optional<double> to = ParseNumber(parts[1]);
    const std::optional<int> count = ParseInt(std::string(parts[2]));
    if (!from || !to || !count)
        return form;
    // "G=0.001:0.1:30:log" gives from 0.001, to 0.1, count 30 and the logarithmic scale.
    const StudyRange range{*from, *to, *count, parts.size() == 4 ? StudyScale::Logarithmic : StudyScale::Linear};
    // Further checks on the range, such as the count's bounds, are left to RangeFault, whose
    // reason is passed on.
    if (const auto fault = RangeFault(range))
        return "option --study: " + *fault;
    // The options change only after every check has passed, so a rejected --study leaves them
    // untouched.
    options.studyField = given.substr(0, equals);
    options.studyRange = range;
    return std::nullopt;
}

std::optional<std::string> ParseGoal(const std::string& given, RenderOptions& options)
{
    const std::size_t equals = given.find('=');
    // "Q=0.5" gives the result Q and the target 0.5; no '=', an empty name or a value that is not
    // a number all fail.
    const std::optional<double> target =
        equals == std::string::npos ? std::nullopt : ParseNumber(std::string_view(given).substr(equals + 1));
    if (equals == 0 || !target)
        return "option --goal needs NAME=VALUE, not \"" + given + "\"";
    options.goalResult = given.substr(0, equals);
    options.goalTarget = target;
    return std::nullopt;
}

// The form of a .csv by the locale it is for; nullopt for one it has none for.
std::optional<CsvForm> CsvFormOfLocale(const std::string& locale)
{
    if (locale == "C")
        return kPlainCsv;
    if (locale == "ru")
        return kRussianCsv;
    return std::nullopt;
}

// A table's form goes with a table of a study or an analysis.
std::optional<std::string> CsvLocaleFault(const std::vector<std::string>& args, const RenderOptions& options)
{
    // Looks at the raw arguments, not options.csv, because only they show whether the option was
    // given at all.
    if (std::ranges::count(args, std::string("--csv-locale")) == 0)
        return std::nullopt;
    if (!options.studyRange && !options.Tolerances())
        return "option --csv-locale belongs to a --study or a --tolerance";
    if (!options.output.ends_with(".csv"))
        return "option --csv-locale needs the output as a table: -o OUT.csv";
    return std::nullopt;
}

// The first option that means one thing and was given more than once.
std::optional<std::string> GivenTwice(const std::vector<std::string>& args)
{
    const bool report = std::ranges::count(args, std::string("--report")) > 0;
    // With --report, --example may repeat, once per calculation in the note, while --report itself
    // may not; without --report, --example is the one that may appear once.
    for (const char* single : {"-o", report ? "--report" : "--example", "--stage", "--frame", "--scale", "--graf", "--study", "--goal", "--questions",
                               "--fields", "--samples", "--seed", "--limit", "--csv-locale"})
        if (std::ranges::count(args, std::string(single)) > 1)
            return single;
    return std::nullopt;
}

bool IsToleranceOption(const std::string& arg)
{
    // Each of these takes a value and is handled by ParseToleranceOption.
    return arg == "--tolerance" || arg == "--samples" || arg == "--seed" || arg == "--limit";
}

std::optional<std::string> ParseToleranceOption(const std::string& arg, const std::string& given, ToleranceRequest& request)
{
    if (arg == "--tolerance") {
        auto parsed = ParseTolerance(given);
        if (const auto* reason = std::get_if<std::string>(&parsed))
            return "option --tolerance: " + *reason;
        request.tolerances.push_back(std::get<Tolerance>(std::move(parsed)));
        return std::nullopt;
    }
    if (arg == "--limit") {
        auto parsed = ParseLimit(given);
        if (const auto* reason = std::get_if<std::string>(&parsed))
            return "option --limit: " + *reason;
        request.limit = std::get<ResultLimit>(std::move(parsed));
        return std::nullopt;
    }
    // --samples and --seed both parse as unsigned 64-bit numbers, so a minus sign fails; only
    // --samples is also held to 1..kMostSamples.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), value);
    if (error != std::errc() || end != given.data() + given.size() || (arg == "--samples" && (value < 1 || value > kMostSamples)))
        return "option " + arg + " needs a whole number" + (arg == "--samples" ? " from 1 to 1000000" : "") + ", not \"" +
               given + "\"";
    (arg == "--samples" ? request.samples : request.seed) = value;
    return std::nullopt;
}

// What goes with a tolerance analysis and what does not.
std::optional<std::string> ToleranceFault(const std::vector<std::string>& args, RenderOptions& options)
{
    // --normal counts as well, even though it takes no value.
    const bool tuned = std::ranges::any_of(args, [](const std::string& a) { return IsToleranceOption(a) || a == "--normal"; });
    if (!options.Tolerances())
        return tuned ? std::optional<std::string>("options --normal, --samples, --seed and --limit belong to --tolerance")
                     : std::nullopt;
    // A tolerance analysis is its own mode, so any option of a study or a page is an error here.
    if (options.studyRange || options.stage || options.hardCopy || options.goalTarget)
        return "a tolerance analysis goes without --study, --goal, --stage and --hard-copy";
    if (options.results.size() > 1)
        return "a tolerance analysis takes one --result";
    // The one --result, if given, names the result analysed; the answers are copied because the
    // tolerance request carries its own.
    if (!options.results.empty())
        options.tolerance.result = options.results.front();
    options.tolerance.answers = options.answers;
    return std::nullopt;
}

// What goes with an explanatory note and what does not.
std::variant<RenderOptions, std::string> NoteFault(const RenderOptions& options)
{
    // A note runs every stage itself, so options that pick a stage, a study or a tolerance have no
    // place in it.
    if (options.studyRange || options.Tolerances() || options.stage || options.hardCopy || options.strict)
        return "an explanatory note computes every stage itself: --report goes without --study, --tolerance, "
               "--stage, --hard-copy and --strict";
    if (options.noteSources.empty())
        return "give the calculation files or --example CODE of the note";
    // Takes the last four characters: "a.odt" gives ".odt", while ".odt" alone is only four long,
    // gives "", and is rejected.
    const std::string suffix = options.output.size() > 4 ? options.output.substr(options.output.size() - 4) : "";
    if (suffix != ".odt" && suffix != ".pdf")
        return "give the note's file with -o NOTE.odt or -o NOTE.pdf";
    return options;
}

} // namespace

std::string RenderHelp()
{
    std::string help = kRenderUsage;
    // Each name once, with the codes of the calculations that ask it.
    std::vector<std::pair<QuestionInfo, std::string>> named;
    // Keeps the order in which names are first met; a question asked by the practices with codes 3
    // and 7 is listed once, as "(3, 7)" without the space.
    for (const PracticeEntry& practice : PracticeRegistry())
        for (const QuestionInfo& question : practice.questions) {
            const auto same = std::ranges::find_if(named, [&](const auto& n) {
                return std::string_view(n.first.name) == question.name;
            });
            if (same == named.end())
                named.push_back({question, std::to_string(CodeNumber(practice.code))});
            else
                same->second += "," + std::to_string(CodeNumber(practice.code));
        }
    help += "\nQuestions for --answer (the codes of the calculations that ask them):\n";
    for (const auto& [question, codes] : named)
        help += "  " + std::string(question.name) + " (" + codes + "): " + question.meaning + '\n';
    return help;
}

std::variant<RenderOptions, std::string> ParseRenderOptions(const std::vector<std::string>& args)
{
    RenderOptions options;
    // Runs before any value is parsed, so a repeated option is reported even when its values are
    // also wrong.
    if (const auto twice = GivenTwice(args))
        return "option " + *twice + " can be given only once";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "-o" || arg == "--example" || arg == "--stage" || arg == "--graf" ||
                                arg == "--answer" || arg == "--questions" || arg == "--scale" || arg == "--study" ||
                                arg == "--result" || arg == "--goal" || arg == "--fields" || arg == "--frame" ||
                                arg == "--chart" || arg == "--csv-locale" || IsToleranceOption(arg);
        // A value is taken as given even when it starts with '-'; only a value-taking option in
        // last place fails, as in "option -o needs a value".
        if (takesValue && i + 1 == args.size())
            return "option " + arg + " needs a value";
        if (arg == "-o") {
            options.output = args[++i];
        } else if (arg == "--graf") {
            options.grafDir = args[++i];
        } else if (arg == "--frame") {
            options.frameFile = args[++i];
        } else if (arg == "--chart") {
            // A chart belongs to the most recent source, so it must come after one.
            if (options.noteSources.empty())
                return "option --chart follows the calculation file or --example CODE whose section it ends";
            options.noteSources.back().charts.push_back(args[++i]);
        } else if (arg == "--report" || arg == "--section-numbers" || arg == "--single-spacing") {
            (arg == "--report" ? options.report : arg == "--section-numbers" ? options.sectionNumbers : options.singleSpacing) = true;
        } else if (arg == "--answer") {
            options.answers.push_back(args[++i]);
        } else if (arg == "--csv-locale") {
            const std::optional<CsvForm> form = CsvFormOfLocale(args[++i]);
            if (!form)
                return "option --csv-locale needs C or ru, not \"" + args[i] + "\"";
            options.csv = *form;
        } else if (arg == "--scale") {
            const std::optional<double> scale = ParseScale(args[++i]);
            if (!scale)
                return "option --scale needs a number from 0.1 to 8, not \"" + args[i] + "\"";
            options.scale = *scale;
        } else if (arg == "--study" || arg == "--goal") {
            if (const auto reason = arg == "--study" ? ParseStudy(args[++i], options) : ParseGoal(args[++i], options))
                return *reason;
        } else if (IsToleranceOption(arg)) {
            if (const auto reason = ParseToleranceOption(arg, args[++i], options.tolerance))
                return *reason;
        } else if (arg == "--normal") {
            options.tolerance.spread = Spread::Normal;
        } else if (arg == "--result") {
            options.results.push_back(args[++i]);
        } else if (arg == "--example" || arg == "--stage" || arg == "--questions" || arg == "--fields") {
            const std::optional<int> value = ParseInt(args[++i]);
            if (!value)
                return "option " + arg + " needs a whole number, not \"" + args[i] + "\"";
            if (arg == "--stage" && (*value < 0 || *value > kMostContinues))
                return "option --stage needs a number of continues from 0 to 1000";
            std::optional<int>& target = arg == "--example"  ? options.exampleCode
                                         : arg == "--stage"  ? options.stage
                                         : arg == "--fields" ? options.fieldsOf
                                                             : options.questionsOf;
            target = value;
            // --example also adds a source with no file, so files and examples share one list in
            // the order given, which the note keeps.
            if (arg == "--example")
                options.noteSources.push_back({"", value});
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
        } else {
            // Any other argument that does not start with '-' is taken as a calculation file.
            options.noteSources.push_back({arg, std::nullopt});
        }
    }
    // Checked before the split by mode, so a note given --csv-locale is refused as well.
    if (const auto reason = CsvLocaleFault(args, options))
        return *reason;
    // The note has its own rules, and the checks below do not apply to it.
    if (options.report)
        return NoteFault(options);
    // Example sources are not counted; for a page, study or analysis, GivenTwice has already
    // allowed --example only once.
    if (std::ranges::count_if(options.noteSources, [](const NoteSource& s) { return !s.exampleCode; }) > 1)
        return "only one calculation file can be rendered at a time";
    for (const NoteSource& source : options.noteSources)
        if (!source.exampleCode)
            options.inputFile = source.file;
    const bool charts = std::ranges::any_of(options.noteSources, [](const NoteSource& s) { return !s.charts.empty(); });
    if (!options.frameFile.empty() || options.sectionNumbers || options.singleSpacing || charts)
        return "options --chart, --frame, --section-numbers and --single-spacing belong to --report";
    // --help or --version must be the only argument, and --questions CODE or --fields CODE exactly
    // two, so "--questions 5 -o x" is refused.
    if (options.questionsOf || options.fieldsOf || options.help || options.version)
        return args.size() == (options.help || options.version ? 1u : 2u)
                   ? std::variant<RenderOptions, std::string>(options)
                   : std::variant<RenderOptions, std::string>("options --questions, --fields, --help and --version go alone");
    // Runs before the study checks below because it also copies the --result and the answers into
    // the tolerance request.
    if (const auto reason = ToleranceFault(args, options))
        return *reason;
    if (!options.studyRange && !options.Tolerances() && (!options.results.empty() || options.goalTarget))
        return "options --result and --goal belong to a --study";
    if (options.studyRange && (options.stage || options.hardCopy))
        return "a study computes every stage itself: --stage and --hard-copy do not go with --study";
    // True both when neither a file nor an example was given and when both were, so exactly one
    // source passes.
    if (options.inputFile.empty() == !options.exampleCode)
        return "give either a calculation file or --example CODE";
    if (options.output.empty())
        return "give the output file with -o OUT";
    return options;
}

} // namespace qor

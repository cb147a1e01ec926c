#pragma once
// The command line of qor-render.
#include "study/csv_cells.h"
#include "study/study_range.h"
#include "study/tolerance_request.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qor {

// --strict: the output was written, but a formula was used outside its range.
inline constexpr int kRangeLeftExit = 3;

// A calculation of an explanatory note: a file, or a practice's example, and the charts that
// end its section.
struct NoteSource {
    std::string file;
    std::optional<int> exampleCode;
    std::vector<std::string> charts = {}; // --chart FILE.(svg|png) after it, in order
};

struct RenderOptions {
    std::string inputFile;          // a .qor file, or empty with exampleCode
    std::optional<int> exampleCode; // --example CODE
    std::string output;             // -o OUT
    std::optional<int> stage;       // --stage N
    bool hardCopy = false;          // --hard-copy
    bool strict = false;            // --strict: exit 3 when a range of validity was left
    std::string grafDir;            // --graf DIR; empty: the working directory's Graf
    std::vector<std::string> answers; // --answer NAME=VALUE[,VALUE...], in the order given
    std::optional<int> questionsOf;   // --questions CODE: list the questions, render nothing
    bool help = false;                // --help: print RenderHelp(), render nothing
    bool version = false;             // --version
    double scale = 1;                 // --scale S: a PNG S times larger
    std::optional<int> fieldsOf;      // --fields CODE: list the inputs and results, render nothing
    std::string studyField;           // --study FIELD=FROM:TO:COUNT[:log]
    std::optional<StudyRange> studyRange;
    std::vector<std::string> results; // --result NAME, in the order given; none: every result
    std::string goalResult;           // --goal NAME=VALUE
    std::optional<double> goalTarget;
    // --tolerance NAME=SPREAD..., --normal, --samples N, --seed S, --limit NAME<=V: a tolerance
    // analysis of the one --result (or the limit's).
    ToleranceRequest tolerance;
    bool Tolerances() const { return !tolerance.tolerances.empty(); }
    CsvForm csv = kPlainCsv; // --csv-locale C|ru: how a study's or an analysis's .csv is written
    // --report: an explanatory note of the files and examples, in the order given, into an
    // .odt or .pdf, each --chart attached to the calculation before it; --frame FIELDS.ini draws the frame with its title block filled from it,
    // --section-numbers numbers formulas as (2.1), --single-spacing sets the lines closer.
    bool report = false;
    std::vector<NoteSource> noteSources;
    std::string frameFile;
    bool sectionNumbers = false;
    bool singleSpacing = false;
};

// Options, or the reason they cannot be used.
std::variant<RenderOptions, std::string> ParseRenderOptions(const std::vector<std::string>& args);

extern const char* const kRenderUsage;

// The usage, every option and the names of the questions each calculation may ask.
std::string RenderHelp();

} // namespace qor

/*
 * Turns a computed document into a section of the explanatory note. AddCalculation computes the
 * document from stage 0, adds a heading paragraph and the table of inputs, then walks the pages.
 * For each page it adds lines for the answers given since the previous page and records the drawn
 * page. It turns that page into blocks and moves through the stages with the continue command
 * until there are no more. AddPage numbers every formula and lists the symbols the section has not
 * yet explained. formulas_ runs through the whole note, while formulasInSection_ and explained_
 * start over with each section, so sections must be added one at a time.
 */
#include "note/note_builder.h"

#include "document/CQORDoc.h"
#include "document/document_fields.h"
#include "document/document_results.h"
#include "document/practice_registry.h"
#include "document/questions.h"
#include "report/continue_command.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/recording_surface.h"
#include "report/repaint.h"
#include "report/report_view.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace qor {

namespace {

// Bounds the page loop in AddCalculation even when a calculation keeps advancing its stage.
constexpr int kMostPages = 100; // far more than any calculation has stages

std::string NoteUnit(const char* unit)
{
    return UnitText(unit);
}

// Four significant digits, a power of ten written as a document writes it: "3.032·10⁸".
std::string NoteValue(double value)
{
    // Only text with an exponent is rewritten: 303200000 formats as "3.032e+08", std::stoi reads
    // "+08" as 8, and the mantissa keeps its four digits.
    const std::string text = FormatNumber("%.4g", value);
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    return text.substr(0, e) + "·10" + SuperscriptExponent(std::stoi(text.substr(e + 1)));
}

std::optional<NoteTerm> FieldTerm(const std::string& key, CQORDoc& doc)
{
    // The first field with this key gives the term, and only if it has a non-empty meaning and is
    // taken in the document. A field that is not taken gives no term, so the key falls through to
    // the results.
    for (const DocumentField& field : DocumentFieldsOf(doc.PracticeType))
        if (key == field.info.key && *field.info.meaning && field.taken(doc))
            return NoteTerm{field.info.symbol, field.info.meaning, NoteValue(field.value(doc)), NoteUnit(field.info.unit)};
    return std::nullopt;
}

std::optional<NoteTerm> ResultTerm(const std::string& key, const CQORDoc& doc, const PracticeResults& outcome)
{
    // Unlike fields, results need not be taken; the result's name stands as its symbol and its
    // unit is passed as written, without going through UnitText.
    for (const DocumentResult& result : DocumentResultsOf(doc.PracticeType))
        if (key == result.info.key && *result.info.meaning)
            return NoteTerm{result.info.name, result.info.meaning, NoteValue(result.value(doc, outcome)),
                            result.info.unit};
    return std::nullopt;
}

NoteTable InputTable(CQORDoc& doc)
{
    // Every taken field gives a row, then every count of the practice, with its value as a whole
    // number. A row is labelled by its meaning, or by its name when the meaning is empty.
    NoteTable table{{"Наименование", "Обозначение", "Значение", "Единица"}, {}};
    for (const DocumentField& field : DocumentFieldsOf(doc.PracticeType))
        if (field.taken(doc))
            table.rows.push_back({*field.info.meaning ? field.info.meaning : field.info.name, field.info.symbol,
                                  NoteValue(field.value(doc)), NoteUnit(field.info.unit)});
    for (const DocumentCount& count : DocumentCountsOf(doc.PracticeType))
        table.rows.push_back({*count.info.meaning ? count.info.meaning : count.info.name, count.info.symbol,
                              FormatNumber("%d", count.value(doc)), NoteUnit(count.info.unit)});
    return table;
}

// The calculation's title on the first row of its results.
void AddKeyResults(NoteTable& table, const std::string& title, const CQORDoc& doc, const PracticeResults& outcome)
{
    // Each result of the practice adds one row, labelled by its meaning or, when that is empty,
    // its name, with the name again as the symbol.
    for (const DocumentResult& result : DocumentResultsOf(doc.PracticeType))
        table.rows.push_back({table.rows.empty() || table.rows.back().front() != title ? title : "", *result.info.meaning ? result.info.meaning : result.info.name, result.info.name,
                              NoteValue(result.value(doc, outcome)), result.info.unit});
}

// The chart with the case's point ringed, as the dialog marked it.
NoteBlock ChartFigure(const ChartReading& reading, const PictureCatalogue& pictures)
{
    // The ring is a circle of radius 5 around the reading rounded to whole pixels. For example, a
    // reading at (40.4, 61.6) gives the ellipse from (35, 57) to (45, 67). The figure has the
    // chart bitmap's own size, so the bitmap at the origin and the ring share its pixel
    // coordinates.
    constexpr int kRing = 5;
    const Picture& chart = pictures.ResourceBitmap(reading.bitmap);
    const int x = static_cast<int>(std::lround(reading.x));
    const int y = static_cast<int>(std::lround(reading.y));
    const ColorRef ring = Rgb(255, 0, 0);
    NoteBlock block{NoteBlock::Kind::Figure};
    block.figure.size = {chart.Width(), chart.Height()};
    block.figure.items = {
        {"bitmap", 0, 0, kBlack, std::to_string(reading.bitmap), block.figure.size},
        {"pen", 2, 0, ring, ""},
        {"ellipse", x - kRing, y - kRing, ring, std::to_string(x + kRing) + " " + std::to_string(y + kRing)},
    };
    return block;
}

// The answers given in the dialogs on the way to this page: "Принято по графику β″ = 2.6", with
// the chart it was read off.
std::vector<NoteBlock> AnswerLines(const CQORDoc& doc, const std::vector<GivenAnswer>& answers,
                                   const PictureCatalogue& pictures)
{
    std::vector<NoteBlock> lines;
    // The practice must be registered, because the pointer is dereferenced without a check.
    const PracticeEntry& practice = *FindPractice(doc.PracticeType);
    const std::vector<QuestionInfo> questions = QuestionsOf(doc.PracticeType);
    for (const GivenAnswer& answer : answers) {
        // Notices are skipped. An answer gets a caption line only when a question of its name
        // exists and has a caption, and a chart only when the practice maps answers to charts and
        // this answer maps to one.
        if (answer.kind == QuestionKind::Notice)
            continue;
        const auto question = std::ranges::find_if(questions, [&](const QuestionInfo& q) { return answer.name == q.name; });
        if (question != questions.end() && question->caption)
            lines.push_back({NoteBlock::Kind::Paragraph, std::string(question->caption) + " " + NoteValue(answer.value)});
        if (const auto chart = practice.chartOfAnswer ? practice.chartOfAnswer(answer) : std::nullopt)
            lines.push_back(ChartFigure(*chart, pictures));
    }
    return lines;
}

} // namespace

std::string SectionTitle(const char* catalogueText)
{
    // Strips one leading "number - " prefix: "12 - Title" becomes "Title", and text without such a
    // prefix is returned unchanged. The regex is static, so it is compiled once.
    static const std::regex number(R"(^\s*\d+\s*-\s*)");
    return std::regex_replace(catalogueText, number, "", std::regex_constants::format_first_only);
}

NoteBuilder::NoteBuilder(const PictureCatalogue& pictures, PageReading reading, FormulaTerms terms, bool numberBySections)
    : pictures_(pictures), reading_(std::move(reading)), terms_(std::move(terms)), numberBySections_(numberBySections)
{
    // The header is set once; AddKeyResults appends rows to this one table for every calculation
    // added.
    note_.keyResults.header = {"Расчет", "Величина", "Обозначение", "Значение", "Единица"};
}

std::string NoteBuilder::NextNumber()
{
    // Both counters advance for every formula. AddCalculation pushes its section before any page
    // is numbered, so sections.size() is the current section's number counted from 1. The third
    // formula of the second section reads "(2.3)", or the running count such as "(7)" otherwise.
    ++formulas_;
    ++formulasInSection_;
    if (numberBySections_)
        return "(" + std::to_string(note_.sections.size()) + "." + std::to_string(formulasInSection_) + ")";
    return "(" + std::to_string(formulas_) + ")";
}

void NoteBuilder::AddPage(NoteSection& section, std::vector<NoteBlock> blocks, CQORDoc& doc, const PracticeResults& outcome)
{
    for (NoteBlock& block : blocks) {
        if (block.kind == NoteBlock::Kind::Formula) {
            block.formula.number = NextNumber();
            // A key becomes a where-term only once per section: from a field first, else from a
            // result. A key that matches neither is not recorded, so a later formula tries it
            // again.
            for (const std::string& key : terms_(block.formula.picture).value_or(std::vector<std::string>{})) {
                if (std::ranges::find(explained_, key) != explained_.end())
                    continue;
                std::optional<NoteTerm> term = FieldTerm(key, doc);
                if (!term)
                    term = ResultTerm(key, doc, outcome);
                if (term) {
                    explained_.push_back(key);
                    block.formula.where.push_back(std::move(*term));
                }
            }
        }
        section.blocks.push_back(std::move(block));
    }
}

bool NoteBuilder::AddCalculation(CQORDoc& doc, Prompts& prompts)
{
    const PracticeEntry* practice = FindPractice(doc.PracticeType);
    ReportView view(doc, pictures_);
    view.ViewMode = kReportMode;
    view.LineStep = reading_.lineHeight;
    // Resetting the stage and asking for a recompute makes the calculation start from its
    // beginning, whatever stage the document was left at.
    doc.Stage = 0;
    doc.RecomputeNeeded = 1;
    RunPendingCompute(view, prompts);
    // An abandoned first compute returns before anything touches the note, so no empty section is
    // left behind.
    if (view.Results.Abandoned)
        return false;

    note_.sections.push_back({SectionTitle(practice->catalogueText), {}});
    formulasInSection_ = 0;
    explained_.clear();
    // The reference stays valid because nothing else is pushed to note_.sections while this
    // calculation is added.
    NoteSection& section = note_.sections.back();
    section.blocks.push_back({NoteBlock::Kind::Paragraph, "Исходные данные:"});
    section.blocks.push_back({NoteBlock::Kind::Table, "", {}, {}, InputTable(doc)});
    // Counts the answers already turned into lines, so each page shows only those given since the
    // previous page.
    std::size_t answersShown = 0;
    for (int page = 0; page < kMostPages; ++page) {
        // Pages after the first are headed by their stage number, counted from 2.
        if (page > 0)
            section.blocks.push_back({NoteBlock::Kind::Paragraph, "Этап " + std::to_string(page + 1) + "."});
        const std::vector<GivenAnswer>& answers = view.Results.Answers;
        for (NoteBlock& line : AnswerLines(doc, {answers.begin() + static_cast<std::ptrdiff_t>(answersShown), answers.end()},
                                           pictures_))
            section.blocks.push_back(std::move(line));
        answersShown = answers.size();
        RecordingSurface surface(reading_.lineHeight, reading_.measure);
        view.DrawPage(surface, reading_.lineHeight, 1);
        AddPage(section, PageBlocks(surface.Items(), reading_), doc, view.Results);
        // A page is the last when the practice has no stages or its answered check says the
        // results are complete; the loop also ends when the view cannot continue.
        const bool last = !practice->staged || (practice->answered && practice->answered(doc, view.Results));
        if (last || !CanContinue(view))
            break;
        // The stage before continuing is kept so that a stage that does not rise, such as a
        // restart, ends the walk.
        const int stage = doc.Stage;
        ContinueCalculation(view, prompts);
        // A calculation that starts over or stops has shown all it has.
        if (view.Results.Abandoned || doc.Stage <= stage)
            break;
    }
    // Key results are taken from the results as they stand after the last page.
    AddKeyResults(note_.keyResults, section.title, doc, view.Results);
    return true;
}

} // namespace qor

/*
 * Turns a Study into CSV text or a tab-separated listing, and reads such CSV back into numbers.
 * Both writers take their header from StudyColumnTitles: the input, then each result in the
 * study's order. The CSV adds the warned flag and the gap reason. ReadStudyCsv strips the reason
 * back off and parses the flag as a number.
 */
#include "study/study_table.h"

#include "study/csv_cells.h"
#include "study/study_units.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace qor {

namespace {

constexpr const char* kWarnedColumn = "вне области применимости";
constexpr const char* kReasonColumn = "причина пропуска";

std::vector<std::string> SplitCsvLine(const std::string& line)
{
    // Starts with one empty cell, so even an empty line yields one cell and header.back() is
    // always valid.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes a doubled quote is one literal quote: "a,""b""" becomes the single cell
        // a,"b".
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

std::optional<double> CellNumber(const std::string& cell)
{
    // An empty cell is a gap as StudyCsv writes it, so it reads as not-a-number rather than as a
    // failure.
    if (cell.empty())
        return std::nan("");
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be a number; trailing text such as "1.5x" rejects the table.
    if (error != std::errc() || end != cell.data() + cell.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string ColumnTitle(const char* name, const std::string& unit)
{
    return unit.empty() ? std::string(name) : std::string(name) + ", " + unit;
}

std::vector<std::string> StudyColumnTitles(const Study& study)
{
    // The input's column takes its key and the display form of its unit; result columns take the
    // name and unit as they stand.
    std::vector<std::string> titles{ColumnTitle(study.field.key, DisplayUnit(study.field.unit))};
    for (const ResultInfo& result : study.results)
        titles.push_back(ColumnTitle(result.name, result.unit));
    return titles;
}

std::string StudyCsv(const Study& study, const CsvForm& form)
{
    const std::string next(1, form.separator);
    std::string csv = CsvStart(form);
    for (const std::string& title : StudyColumnTitles(study))
        csv += CsvQuoted(title) + next;
    csv += CsvQuoted(kWarnedColumn) + next + CsvQuoted(kReasonColumn) + "\n";
    for (const StudyPoint& point : study.points) {
        csv += CsvNumber(point.input, form);
        for (double value : point.values)
            csv += next + CsvNumber(value, form);
        // The reason is quoted only when there is one, which leaves an empty last cell for a point
        // without a gap.
        csv += next + (point.warned ? "1" : "0") + next + (point.gap.empty() ? std::string() : CsvQuoted(point.gap)) +
               "\n";
    }
    return csv;
}

std::optional<StudyTable> ReadStudyCsv(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line))
        return std::nullopt;
    StudyTable table{SplitCsvLine(line), {}, {}};
    // A table written before the reasons has no column of them.
    const bool reasons = table.header.back() == kReasonColumn;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells = SplitCsvLine(line);
        // Every row must have as many cells as the header; one short or long row rejects the whole
        // text.
        if (cells.size() != table.header.size())
            return std::nullopt;
        if (reasons) {
            table.reasons.push_back(std::move(cells.back()));
            cells.pop_back();
        }
        std::vector<double> row;
        for (const std::string& cell : cells) {
            const std::optional<double> value = CellNumber(cell);
            if (!value)
                return std::nullopt;
            row.push_back(*value);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string StudyListing(const Study& study)
{
    std::ostringstream out;
    for (const std::string& title : StudyColumnTitles(study))
        out << title << '\t';
    out << '\n';
    for (const StudyPoint& point : study.points) {
        out << CsvNumber(point.input);
        for (double value : point.values)
            out << '\t' << (std::isfinite(value) ? CsvNumber(value) : "—");
        // This cell appears whenever the row has a flag or a reason, so a reason without a flag
        // still follows an empty flag cell.
        if (point.warned || !point.gap.empty())
            out << '\t' << (point.warned ? "*" : "");
        if (!point.gap.empty())
            out << '\t' << point.gap;
        out << '\n';
    }
    return out.str();
}

} // namespace qor

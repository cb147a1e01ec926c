/*
 * Layout helpers for the explanatory note. ColumnShares gives table column widths, ChartSizeMm
 * gives a chart's size on paper, and NoteFormulas lists every formula in order.
 */
#include "note/note.h"

#include <algorithm>
#include <string_view>

namespace qor {

namespace {

constexpr std::size_t kShortLine = 24; // characters

std::size_t Characters(std::string_view utf8)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives the number
    // of characters.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::size_t LongestWord(std::string_view text)
{
    std::size_t longest = 0;
    // Using <= measures the text after the last space. Adjacent spaces give empty words of length
    // 0.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t space = std::min(text.find(' ', at), text.size());
        longest = std::max(longest, Characters(text.substr(at, space - at)));
        at = space + 1;
    }
    return longest;
}

} // namespace

std::vector<double> ColumnShares(const NoteTable& table)
{
    std::vector<double> weights(table.header.size(), 1);
    const auto widen = [&weights](const std::vector<std::string>& row) {
        for (std::size_t c = 0; c < row.size() && c < weights.size(); ++c)
            weights[c] = std::max({weights[c], static_cast<double>(LongestWord(row[c]) + 1),
                                   static_cast<double>(std::min(kShortLine, Characters(row[c])))});
    };
    widen(table.header);
    for (const std::vector<std::string>& row : table.rows)
        widen(row);
    double total = 0;
    for (double weight : weights)
        total += weight;
    for (double& weight : weights)
        weight /= total;
    return weights;
}

SizeMm ChartSizeMm(PictureSize size, double widthMm)
{
    // max(1, …) keeps a zero size from dividing by zero. Example: 400 × 300 at 170 mm gives aspect
    // 0.75 and limit 180 / 0.75 = 240, so 170 × 127.5. For 100 × 300 the aspect is 3, so 60 × 180.
    const double aspect = static_cast<double>(std::max(1, size.height)) / std::max(1, size.width);
    const double width = std::min(widthMm, kChartMostHeightMm / aspect);
    return {width, width * aspect};
}

std::vector<const NoteFormula*> NoteFormulas(const ExplanatoryNote& note)
{
    std::vector<const NoteFormula*> formulas;
    // The pointers point into note and stay valid only while its sections and blocks are not
    // changed.
    for (const NoteSection& section : note.sections)
        for (const NoteBlock& block : section.blocks)
            if (block.kind == NoteBlock::Kind::Formula)
                formulas.push_back(&block.formula);
    return formulas;
}

} // namespace qor

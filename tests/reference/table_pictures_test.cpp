// The table bitmaps 194, 224, 349 and 225 are drawn from .table sources in
// resources/artwork/tables; their numbers must be the program's own.
#include "practices/cooling_choice/pressure_factor.h"
#include "reference/pipe_flow_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifndef QOR_SOURCE_DIR
#error "QOR_SOURCE_DIR must name the source tree"
#endif

namespace qor {
namespace {

using Row = std::vector<std::string>;

// Lines before the first row that parse as "key: value" go into declarations, each later key
// replacing an earlier one; every other line, declaration-like or not, becomes a row of cells.
struct TableSource {
    std::map<std::string, std::string> declarations;
    std::vector<Row> rows;
};

const std::filesystem::path kSourceDir{QOR_SOURCE_DIR};

std::string_view Trim(std::string_view s)
{
    // A blank or all-whitespace line yields an empty view, which ReadTable skips and SplitCells
    // treats as no cell.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    // For " a b " first is 1 and last is 3, so the length is 3 and the result is "a b".
    return s.substr(first, last - first + 1);
}

// Cells are separated by a tab or by two or more spaces.
Row SplitCells(std::string_view line)
{
    Row cells;
    std::string cell;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool tab = line[i] == '\t';
        // A single space stays inside a cell, so a label like "H·10^5, Па" is one cell; only a
        // space followed by another space or a tab separates.
        const bool wide = line[i] == ' ' && i + 1 < line.size() && (line[i + 1] == ' ' || line[i + 1] == '\t');
        if (tab || wide) {
            // Empty cells are never pushed, so a line starting with a separator gives no empty
            // first cell.
            if (!cell.empty())
                cells.push_back(std::string(Trim(cell)));
            cell.clear();
            // Skips the rest of the separator run, so three spaces or a space and a tab count as
            // one break.
            while (i + 1 < line.size() && (line[i + 1] == ' ' || line[i + 1] == '\t'))
                ++i;
        } else {
            cell += line[i];
        }
    }
    // The last cell has no separator after it and is flushed here.
    if (!Trim(cell).empty())
        cells.push_back(std::string(Trim(cell)));
    return cells;
}

// A declaration is "key: value" with a lower-case key, before the first row.
bool IsDeclaration(std::string_view line, std::string& key, std::string& value)
{
    std::size_t i = 0;
    // The key is lower-case letters and '-' only, so "l/d ..." stops at "l" with no colon and
    // "K_0" gives an empty key; both are rows.
    while (i < line.size() && ((line[i] >= 'a' && line[i] <= 'z') || line[i] == '-'))
        ++i;
    std::size_t colon = i;
    while (colon < line.size() && line[colon] == ' ')
        ++colon;
    // Spaces may stand between key and colon, as in "size : 392 x 45", but nothing else.
    if (i == 0 || colon >= line.size() || line[colon] != ':')
        return false;
    key = std::string(line.substr(0, i));
    value = std::string(Trim(line.substr(colon + 1)));
    return true;
}

TableSource ReadTable(const std::string& name)
{
    const auto path = kSourceDir / "resources/artwork/tables" / name;
    std::ifstream in(path);
    TableSource table;
    // A missing file fails the test and returns an empty table, so the callers' row-count ASSERTs
    // stop the test before any indexing.
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return table;
    }
    std::string raw;
    while (std::getline(in, raw)) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        std::string key;
        std::string value;
        // Once a row has been read, declarations are no longer recognised, so a later "key: value"
        // line becomes a row.
        if (table.rows.empty() && IsDeclaration(line, key, value))
            table.declarations[key] = value;
        else
            table.rows.push_back(SplitCells(line));
    }
    return table;
}

// The whole cell must be a number.
double Number(const std::string& cell)
{
    double value = 0;
    // from_chars accepts no leading spaces or '+', and the end check rejects trailing text such as
    // units.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // EXPECT, not ASSERT: the failure is recorded and the test goes on; on a parse error
    // from_chars leaves value untouched, so 0 is returned.
    EXPECT_TRUE(error == std::errc{} && end == cell.data() + cell.size()) << "not a number: \"" << cell << '"';
    return value;
}

// Width, height and bits per pixel from a BMP header.
struct BmpHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bits = 0;
};

BmpHeader ReadBmpHeader(int number)
{
    const auto path = kSourceDir / "resources/bitmaps" / (std::to_string(number) + ".bmp");
    std::ifstream in(path, std::ios::binary);
    // Thirty bytes reach the end of the two-byte bits-per-pixel field at offset 28 of the BMP info
    // header; a shorter file fails the read.
    std::array<unsigned char, 30> h{};
    in.read(reinterpret_cast<char*>(h.data()), h.size());
    BmpHeader header;
    if (!in || h[0] != 'B' || h[1] != 'M') {
        ADD_FAILURE() << "cannot read the BMP header of " << path;
        return header;
    }
    const auto le32 = [&h](std::size_t at) {
        // Assembles a little-endian 32-bit value byte by byte, independent of the host's byte
        // order.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(h[at]) | static_cast<std::uint32_t>(h[at + 1]) << 8 |
                                         static_cast<std::uint32_t>(h[at + 2]) << 16 |
                                         static_cast<std::uint32_t>(h[at + 3]) << 24);
    };
    header.width = le32(18);
    // A negative BMP height marks a top-down bitmap, so the absolute value is the row count.
    header.height = le32(22) < 0 ? -le32(22) : le32(22);
    header.bits = h[28] | h[29] << 8;
    return header;
}

// The declarations name the bitmap and its catalogue size, and the committed
// bitmap has that size.
void ExpectPicture(const TableSource& table, int number, const std::string& size)
{
    // A missing declaration reads as an empty string, so the EXPECT_EQs below fail with a message
    // instead of the lookup throwing.
    const auto at = [&table](const std::string& key) {
        const auto it = table.declarations.find(key);
        return it == table.declarations.end() ? std::string{} : it->second;
    };
    EXPECT_EQ(at("picture"), std::to_string(number));
    EXPECT_EQ(at("kind"), "mono");
    EXPECT_EQ(at("size"), size);
    const BmpHeader bmp = ReadBmpHeader(number);
    // The size is compared in the declaration's own form, width " x " height, e.g. "392 x 45".
    EXPECT_EQ(std::to_string(bmp.width) + " x " + std::to_string(bmp.height), size) << "bitmap " << number;
    EXPECT_EQ(bmp.bits, 1) << "bitmap " << number;
}

// A table of steps: a row of upper ends over a row of factors.
void ExpectSteps(const TableSource& table, std::string_view argumentLabel, std::string_view factorLabel,
                 std::span<const FactorStep> steps)
{
    // Each row is its label cell followed by one cell per step, so both rows must have
    // steps.size() + 1 cells before they are indexed.
    ASSERT_EQ(table.rows.size(), 2u);
    const Row& ends = table.rows[0];
    const Row& factors = table.rows[1];
    EXPECT_EQ(ends.front(), argumentLabel);
    EXPECT_EQ(factors.front(), factorLabel);
    ASSERT_EQ(ends.size(), steps.size() + 1);
    ASSERT_EQ(factors.size(), steps.size() + 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Exact double equality: the text in the table must parse to the very value the program
        // holds.
        EXPECT_EQ(Number(ends[i + 1]), steps[i].upper) << "step " << i;
        EXPECT_EQ(Number(factors[i + 1]), steps[i].factor) << "step " << i;
    }
}

TEST(TablePictures, LaminarLengthPictureShowsLaminarLengthTable)
{
    const TableSource table = ReadTable("194-laminar-length.table");
    ExpectPicture(table, 194, "392 x 45");
    ExpectSteps(table, "l/d", "ε′_l", LaminarLengthTable());
}

TEST(TablePictures, TransitionalPictureShowsTransitionalKTable)
{
    const TableSource table = ReadTable("224-transitional-k.table");
    ExpectPicture(table, 224, "572 x 45");
    ExpectSteps(table, "Re·10^{−3}", "K_0", TransitionalKTable());
}

TEST(TablePictures, TurbulentLengthPictureShowsTurbulentLengthTable)
{
    const TableSource table = ReadTable("349-turbulent-length.table");
    ExpectPicture(table, 349, "454 x 170");
    // The title declaration must appear exactly once.
    EXPECT_EQ(table.declarations.count("title"), 1u) << "the picture has a heading line";

    const auto rows = TurbulentLengthTable();
    // One heading row comes before the data, hence one row more than the program's table.
    ASSERT_EQ(table.rows.size(), rows.size() + 1);
    // Heading: l/d, then the Reynolds number of each column.
    const Row expectedHeading{"l/d", "10^4", "2·10^4", "5·10^4", "10^5", "10^6"};
    EXPECT_EQ(table.rows[0], expectedHeading);
    // The heading's width is tied to kTurbulentColumnCount as well as to the literal above.
    ASSERT_EQ(table.rows[0].size(), static_cast<std::size_t>(kTurbulentColumnCount) + 1);

    // The en dash is several bytes in UTF-8, so the upper bound starts kDash.size() bytes after it
    // rather than one.
    constexpr std::string_view kDash = "–";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = table.rows[r + 1];
        ASSERT_EQ(row.size(), static_cast<std::size_t>(kTurbulentColumnCount) + 1) << "row " << r;
        // The label is the l/d range "lower–upper".
        const auto dash = row[0].find(kDash);
        ASSERT_NE(dash, std::string::npos) << "row " << r << ": " << row[0];
        EXPECT_EQ(Number(row[0].substr(0, dash)), rows[r].lower) << "row " << r;
        EXPECT_EQ(Number(row[0].substr(dash + kDash.size())), rows[r].upper) << "row " << r;
        for (std::size_t c = 0; c < rows[r].factors.size(); ++c)
            EXPECT_EQ(Number(row[c + 1]), rows[r].factors[c]) << "row " << r << ", column " << c;
    }
}

TEST(TablePictures, PressureFactorPictureShowsPerforatedCaseTable)
{
    const TableSource table = ReadTable("225-pressure-factor.table");
    ExpectPicture(table, 225, "575 x 44");
    // Two rows only: pressure ends over correction factors, as in ExpectSteps, but with
    // PressureStep entries.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].front(), "H·10^5, Па");
    EXPECT_EQ(table.rows[1].front(), "K_p");

    const std::span<const PressureStep> steps = PressureFactorTable();
    ASSERT_EQ(table.rows[0].size(), steps.size() + 1);
    ASSERT_EQ(table.rows[1].size(), steps.size() + 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(Number(table.rows[0][i + 1]), steps[i].upper) << "step " << i;
        EXPECT_EQ(Number(table.rows[1][i + 1]), steps[i].factor) << "step " << i;
        // Besides matching the picture, the program's steps must rise in pressure and fall in
        // factor from one step to the next.
        if (i > 0) {
            EXPECT_GT(steps[i].upper, steps[i - 1].upper);
            EXPECT_LT(steps[i].factor, steps[i - 1].factor); // more pressure, less correction
        }
    }
}

} // namespace
} // namespace qor

/*
 * Lays out the title block cells in millimetres, anchored to the bottom right corner of the frame.
 * TitleBlockCells picks one of two forms. The first sheet gets the 40 mm form with roles, names,
 * sheet number, sheet count and organisation. Later sheets get the 15 mm form, carrying only the
 * designation and the sheet number. Every cell is given relative to the block's top left, and
 * AddCell shifts it into sheet coordinates.
 */
#include "note/title_block.h"

namespace qor {

namespace {

constexpr double kRow = 5;           // the height of a row of the block
constexpr double kBlockWidth = 185;  // both forms
constexpr double kFirstHeight = 40;  // form 2
constexpr double kFollowingHeight = 15; // form 2а
// The columns of the changes and signatures: Изм., Лист, № докум., Подп., Дата.
constexpr double kColumns[] = {7, 10, 23, 15, 10};
constexpr const char* kColumnCaptions[] = {"Изм.", "Лист", "№ докум.", "Подп.", "Дата"};
constexpr double kSignaturesWidth = 65;

struct Origin {
    double left;
    double top;
};

// The block's right edge meets the frame's right edge. For example, left = 20 + 185 - 185 = 20, so
// the block spans the whole frame width. On the first sheet, top = 5 + 287 - 40 = 252.
Origin BlockOrigin(double height)
{
    const SheetRect frame = FrameRect();
    return {frame.left + frame.width - kBlockWidth, frame.top + frame.height - height};
}

void AddCell(std::vector<TitleCell>& cells, Origin at, SheetRect rect, std::string text, bool field = false, bool large = false)
{
    cells.push_back({{at.left + rect.left, at.top + rect.top, rect.width, rect.height}, std::move(text), field, large});
}

// The changes' caption row at `row` with the rows of changes above it.
void AddChangeColumns(std::vector<TitleCell>& cells, Origin at, int captionRow)
{
    double x = 0;
    // The five columns add up to 65 mm, which is kSignaturesWidth. With captionRow 2, rows 0 and 1
    // are empty and the captions fill 10 to 15 mm.
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < captionRow; ++row)
            AddCell(cells, at, {x, row * kRow, kColumns[column], kRow}, "");
        AddCell(cells, at, {x, captionRow * kRow, kColumns[column], kRow}, kColumnCaptions[column]);
        x += kColumns[column];
    }
}

void AddFirstSheet(std::vector<TitleCell>& cells, const TitleBlockFields& fields, int sheets)
{
    const Origin at = BlockOrigin(kFirstHeight);
    AddChangeColumns(cells, at, 2);
    const char* roles[] = {"Разраб.", "Пров.", "Т. контр.", "Н. контр.", "Утв."};
    // Only the developer and checker names are fields. The other three rows get empty name cells
    // drawn with the caption line.
    const std::string* names[] = {&fields.developer, &fields.checker, nullptr, nullptr, nullptr};
    for (int row = 0; row < 5; ++row) {
        // Role rows start at 15 mm, below the change captions, and five of them reach 40 mm, the
        // block's bottom.
        const double y = (3 + row) * kRow;
        AddCell(cells, at, {0, y, 17, kRow}, roles[row]);
        AddCell(cells, at, {17, y, 23, kRow}, names[row] ? *names[row] : "", names[row] != nullptr);
        AddCell(cells, at, {40, y, 15, kRow}, "");
        AddCell(cells, at, {55, y, 10, kRow}, "");
    }
    AddCell(cells, at, {kSignaturesWidth, 0, 120, 15}, fields.designation, true, true);
    AddCell(cells, at, {kSignaturesWidth, 15, 70, 25}, fields.title, true, true);
    AddCell(cells, at, {135, 15, 15, kRow}, "Лит.");
    AddCell(cells, at, {150, 15, 15, kRow}, "Лист");
    AddCell(cells, at, {165, 15, 20, kRow}, "Листов");
    for (int letter = 0; letter < 3; ++letter)
        AddCell(cells, at, {135 + 5.0 * letter, 20, 5, kRow}, "");
    // The first sheet's own number is always 1; the count is the total passed in by the caller.
    AddCell(cells, at, {150, 20, 15, kRow}, "1", true);
    AddCell(cells, at, {165, 20, 20, kRow}, std::to_string(sheets), true);
    AddCell(cells, at, {135, 25, 50, 15}, fields.organisation, true);
}

void AddFollowingSheet(std::vector<TitleCell>& cells, const TitleBlockFields& fields, int sheet)
{
    const Origin at = BlockOrigin(kFollowingHeight);
    AddChangeColumns(cells, at, 2);
    AddCell(cells, at, {kSignaturesWidth, 0, 110, 15}, fields.designation, true, true);
    // The sheet-number cell is split into 7 mm and 8 mm, together filling the form's 15 mm height.
    AddCell(cells, at, {175, 0, 10, 7}, "Лист");
    AddCell(cells, at, {175, 7, 10, 8}, std::to_string(sheet), true);
}

} // namespace

SheetRect FrameRect()
{
    return {20, 5, kSheetWidth - 20 - 5, kSheetHeight - 5 - 5};
}

double TitleBlockHeight(int sheet)
{
    return sheet == 1 ? kFirstHeight : kFollowingHeight;
}

std::vector<TitleCell> TitleBlockCells(const TitleBlockFields& fields, int sheet, int sheets)
{
    std::vector<TitleCell> cells;
    if (sheet == 1)
        AddFirstSheet(cells, fields, sheets);
    else
        AddFollowingSheet(cells, fields, sheet);
    return cells;
}

} // namespace qor

/*
 * Turns the items drawn on one page into note blocks in reading order. Each item above the footer,
 * except title-coloured text near the top, becomes a Piece with a box in page units. Three passes
 * then claim pieces by setting their taken flag: formulas with the values written after them, then
 * figures grown from touching graphics and the texts over them, then the remaining texts grouped
 * into lines and columns. Each pass skips what an earlier one took, so their order decides where a
 * text ends up. The blocks are finally sorted by their top-left corner.
 */
#include "note/page_blocks.h"

#include <algorithm>
#include <map>
#include <regex>

namespace qor {

namespace {

constexpr int kFooterTop = 1120;   // the emblem, the rule and the page number lie below
constexpr int kTitleBottom = 40;   // the page's title lines above the first step
constexpr int kTouching = 3;       // page units between parts of one figure
constexpr int kSameLine = 4;       // tops of texts on one line differ by less
constexpr int kWordGap = 60;       // a number and its unit stand at most this far apart

// Edges in page units. Figure sizes add 1 to the difference, treating right and bottom as
// inclusive.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Boxes touch when they overlap or the gap on each axis is at most kTouching: with a.right at 100,
// a b.left of 103 touches and 104 does not.
bool Touch(const Box& a, const Box& b)
{
    return a.left <= b.right + kTouching && b.left <= a.right + kTouching && a.top <= b.bottom + kTouching &&
           b.top <= a.bottom + kTouching;
}

Box Union(const Box& a, const Box& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// A number written beside a figure, on its level, belongs to it: "30 ≤ …" before a condition.
bool Beside(const Box& figure, const Box& text)
{
    // The text's vertical centre must lie strictly inside the figure's height, and the text may
    // reach up to 40 units beyond either side. For a figure spanning x 200–300, a text ending at
    // 161 counts and one ending at 160 does not.
    constexpr int kBeside = 40;
    const int centre = (text.top + text.bottom) / 2;
    return centre > figure.top && centre < figure.bottom && text.right > figure.left - kBeside &&
           text.left < figure.right + kBeside;
}

// image, mono and bitmap are the picture kinds. IsText covers plain text and every kind starting
// with "baseline-".
bool IsPicture(const DrawnItem& item)
{
    return item.kind == "image" || item.kind == "mono" || item.kind == "bitmap";
}

bool IsText(const DrawnItem& item)
{
    return item.kind == "text" || item.kind.starts_with("baseline-");
}

bool IsStepHeading(const DrawnItem& item)
{
    // A step heading is text starting with digits, a closing parenthesis and a space, as in "2) ".
    // The regex is built once.
    static const std::regex step(R"(^\d+\) )");
    return IsText(item) && std::regex_search(item.text, step);
}

// Lines, fills and ellipses span from their origin to FarCorner in either direction. Plain text
// hangs down from y by one line height. Baseline text has y on its baseline and extends three
// quarters of a line above and one quarter below, so with lineHeight 16 and y 100 it spans 88 to
// 104. Its left edge is x for baseline-left, x − width/2 for baseline-centre and x − width for any
// other baseline kind.
Box BoxOf(const DrawnItem& item, const PageReading& reading)
{
    if (IsPicture(item))
        return {item.x, item.y, item.x + item.size.width, item.y + item.size.height};
    if (item.kind == "line" || item.kind == "fill" || item.kind == "ellipse") {
        const auto [x, y] = FarCorner(item);
        return {std::min(item.x, x), std::min(item.y, y), std::max(item.x, x), std::max(item.y, y)};
    }
    const int width = reading.measure(item.text);
    if (item.kind == "text")
        return {item.x, item.y, item.x + width, item.y + reading.lineHeight};
    const int left = item.kind == "baseline-left" ? item.x : item.kind == "baseline-centre" ? item.x - width / 2 : item.x - width;
    return {left, item.y - reading.lineHeight * 3 / 4, left + width, item.y + reading.lineHeight / 4};
}

// An item as the page reader sorts it out.
struct Piece {
    // Points into the caller's items, which must outlive the pieces. `taken` marks a piece that a
    // pass has claimed.
    const DrawnItem* item;
    Box box;
    bool taken = false;
};

std::string Trimmed(const std::string& text)
{
    // Strips only spaces at both ends. A text of spaces alone, or an empty one, gives an empty
    // string.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A line of text: its texts and unit pictures from left to right.
std::string LineText(std::vector<const Piece*> line)
{
    // Takes the pointers by value, so sorting by left edge leaves the caller's order alone. Unit
    // pictures give their unit text and other items their trimmed text. Empty parts are skipped so
    // no double spaces appear.
    std::ranges::sort(line, {}, [](const Piece* piece) { return piece->box.left; });
    std::string text;
    for (const Piece* piece : line) {
        const std::string part = IsPicture(*piece->item) ? UnitOfPicture(piece->item->text) : Trimmed(piece->item->text);
        if (part.empty())
            continue;
        text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

// A block with the top-left corner it is sorted by.
struct Placed {
    int top;
    int left;
    NoteBlock block;
};

// What the page writes after a formula on its line: the value and its unit.
// A value or a unit, as the page colours them.
bool IsValue(const DrawnItem& item, const PageReading& reading)
{
    // A unit picture counts whatever its colour. Text counts only in the answer or dimension
    // colour.
    return (IsText(item) && (item.colour == reading.answerColour || item.colour == reading.dimensionColour)) ||
           !UnitOfPicture(item.text).empty();
}

void ReadFormula(Piece& formula, std::vector<Piece>& pieces, std::vector<Placed>& placed, const PageReading& reading)
{
    // Marked taken first so the formula is not counted as its own neighbour. Candidates are
    // untaken values starting no more than kTouching left of its right edge whose vertical centre
    // lies within its height.
    formula.taken = true;
    std::vector<Piece*> beside;
    for (Piece& piece : pieces) {
        if (piece.taken || !IsValue(*piece.item, reading))
            continue;
        const int centre = (piece.box.top + piece.box.bottom) / 2;
        if (piece.box.left >= formula.box.right - kTouching && centre >= formula.box.top && centre <= formula.box.bottom)
            beside.push_back(&piece);
    }
    // The value and its unit follow the formula closely; what stands further off is another column.
    std::ranges::sort(beside, {}, [](const Piece* piece) { return piece->box.left; });
    std::vector<const Piece*> after;
    // Candidates are accepted left to right while each starts within kWordGap of the furthest
    // right edge so far. With the formula ending at 200, a value at 230–260 and a unit at 265 are
    // taken, while a value at 400 stops the scan (400 − 270 > 60) and stays for the line pass.
    int reached = formula.box.right;
    for (Piece* piece : beside) {
        if (piece->box.left - reached > kWordGap)
            break;
        piece->taken = true;
        reached = std::max(reached, piece->box.right);
        after.push_back(piece);
    }
    NoteBlock block{NoteBlock::Kind::Formula};
    block.formula.picture = formula.item->text;
    block.formula.size = formula.item->size;
    block.formula.trailing = LineText(after);
    placed.push_back({formula.box.top, formula.box.left, std::move(block)});
}

// A condition with its numbers written into it or before it ("2 ≤ …") stays a figure as drawn.
bool HasValuesWithin(const Piece& formula, const std::vector<Piece>& pieces)
{
    // Only non-heading text counts, and only if it starts left of the formula's right edge less
    // kTouching and stands Beside it. Values after the formula do not count, but a number before
    // it within 40 units does.
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return IsText(*piece.item) && !IsStepHeading(*piece.item) && piece.box.left < formula.box.right - kTouching &&
               Beside(formula.box, piece.box);
    });
}

// The graphic parts that touch one another, with the texts written over them, as figures.
void ReadFigures(std::vector<Piece>& pieces, std::vector<Placed>& placed)
{
    std::vector<std::pair<Box, std::vector<Piece*>>> groups;
    // Each untaken graphic that is not text, a pen item or a unit picture seeds a group of its
    // own.
    for (Piece& piece : pieces)
        if (!piece.taken && !IsText(*piece.item) && piece.item->kind != "pen" && UnitOfPicture(piece.item->text).empty())
            groups.push_back({piece.box, {&piece}});
    // Merging restarts the scan after every join, since the grown box may now touch groups already
    // passed. It stops when no two groups touch, so a chain A–B–C ends as one group even if A and
    // C are far apart.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < groups.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < groups.size() && !merged; ++j)
                if (Touch(groups[i].first, groups[j].first)) {
                    groups[i].first = Union(groups[i].first, groups[j].first);
                    groups[i].second.insert(groups[i].second.end(), groups[j].second.begin(), groups[j].second.end());
                    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    for (auto& [box, members] : groups) {
        // Texts and mono pictures are attached in one pass in the pieces' order. The box grows as
        // they join, so a later text may reach the figure through an earlier one. A text checked
        // before the box grew is not checked again. Step headings never join a figure.
        for (Piece& piece : pieces)
            if (!piece.taken && (IsText(*piece.item) || piece.item->kind == "mono") && !IsStepHeading(*piece.item) &&
                (Touch(box, piece.box) || Beside(box, piece.box)) &&
                std::ranges::find(members, &piece) == members.end()) {
                box = Union(box, piece.box);
                members.push_back(&piece);
            }
        NoteBlock block{NoteBlock::Kind::Figure};
        // Both edges are counted: a box from 10 to 59 is 50 wide.
        block.figure.size = {box.right - box.left + 1, box.bottom - box.top + 1};
        for (Piece& piece : pieces)
            if (piece.item->kind == "pen" || std::ranges::find(members, &piece) != members.end()) {
                piece.taken = piece.taken || piece.item->kind != "pen";
                DrawnItem moved = *piece.item;
                // Coordinates move to the figure's own top-left. For lines, fills and ellipses,
                // the far corner of the original item is written into text as "x y" in that frame,
                // so a corner at (150, 90) in a box at (100, 50) becomes "50 40".
                moved.x -= box.left;
                moved.y -= box.top;
                if (moved.kind == "line" || moved.kind == "fill" || moved.kind == "ellipse") {
                    const auto [x, y] = FarCorner(*piece.item);
                    moved.text = std::to_string(x - box.left) + " " + std::to_string(y - box.top);
                }
                block.figure.items.push_back(std::move(moved));
            }
        placed.push_back({box.top, box.left, std::move(block)});
    }
}

NoteBlock::Kind KindOfLine(const DrawnItem& first, const PageReading& reading)
{
    // The line's leftmost piece decides. The warning colour wins over a step heading, and anything
    // else is a paragraph.
    if (first.colour == reading.warningColour)
        return NoteBlock::Kind::Warning;
    if (IsStepHeading(first))
        return NoteBlock::Kind::Heading;
    return NoteBlock::Kind::Paragraph;
}

// What tells the user of the program which button to press says nothing in a document.
bool IsInstruction(const std::string& text)
{
    return text.starts_with("Нажмите");
}

void AddLine(const std::vector<const Piece*>& line, std::vector<Placed>& placed, const PageReading& reading)
{
    const std::string text = LineText(line);
    // Empty lines and instructions produce no block. A kept line is placed at its leftmost piece.
    if (!text.empty() && !IsInstruction(text))
        placed.push_back({line.front()->box.top, line.front()->box.left, NoteBlock{KindOfLine(*line.front()->item, reading), text}});
}

void ReadLines(std::vector<Piece>& pieces, std::vector<Placed>& placed, const PageReading& reading)
{
    // Only untaken text and unit pictures are left for this pass; graphics that no figure took are
    // dropped.
    std::vector<Piece*> rest;
    for (Piece& piece : pieces)
        if (!piece.taken && (IsText(*piece.item) || !UnitOfPicture(piece.item->text).empty()))
            rest.push_back(&piece);
    // A stable sort keeps the drawing order among equal tops.
    std::ranges::stable_sort(rest, {}, [](const Piece* piece) { return piece->box.top; });
    for (std::size_t i = 0; i < rest.size();) {
        std::size_t end = i + 1;
        // A line gathers pieces whose top is within kSameLine of the line's first piece, not of
        // the previous one. Tops 100, 102 and 105 give a line of 100 and 102, and 105 starts the
        // next line.
        while (end < rest.size() && rest[end]->box.top - rest[i]->box.top < kSameLine)
            ++end;
        std::vector<const Piece*> line(rest.begin() + static_cast<std::ptrdiff_t>(i),
                                       rest.begin() + static_cast<std::ptrdiff_t>(end));
        std::ranges::sort(line, {}, [](const Piece* piece) { return piece->box.left; });
        // Texts far apart on one line are two columns, each a paragraph of its own.
        for (std::size_t from = 0; from < line.size();) {
            std::size_t to = from + 1;
            // A gap of more than kWordGap after the previous piece's right edge starts a new
            // column.
            while (to < line.size() && line[to]->box.left - line[to - 1]->box.right <= kWordGap)
                ++to;
            AddLine({line.begin() + static_cast<std::ptrdiff_t>(from), line.begin() + static_cast<std::ptrdiff_t>(to)},
                    placed, reading);
            from = to;
        }
        i = end;
    }
}

} // namespace

std::string UnitOfPicture(const std::string& picture)
{
    // Maps built-in picture names to unit text. A failed lookup gives an empty string, which the
    // passes use to tell unit pictures from others.
    static const std::map<std::string, std::string> units = {
        {"232", "м²"}, {"236", "°C"}, {"302", "Вт/(м²·К)"}, {"394", "м³"}};
    const auto unit = units.find(picture);
    return unit == units.end() ? std::string() : unit->second;
}

std::vector<NoteBlock> PageBlocks(const std::vector<DrawnItem>& items, const PageReading& reading)
{
    std::vector<Piece> pieces;
    for (const DrawnItem& item : items) {
        // Dropped are everything at or below kFooterTop and title-coloured text above
        // kTitleBottom. Title-coloured text lower on the page is kept.
        const bool title = IsText(item) && item.colour == reading.titleColour && item.y < kTitleBottom;
        if (item.y < kFooterTop && !title)
            pieces.push_back({&item, BoxOf(item, reading)});
    }
    std::vector<Placed> placed;
    // Formulas go first so the values after them are claimed before the line pass. A formula
    // picture with numbers before or inside it is left to ReadFigures.
    for (Piece& piece : pieces)
        if (IsPicture(*piece.item) && reading.isFormula(piece.item->text) && !HasValuesWithin(piece, pieces))
            ReadFormula(piece, pieces, placed, reading);
    ReadFigures(pieces, placed);
    ReadLines(pieces, placed, reading);
    // Ties on top fall back to left, and the stable sort keeps the pass order for blocks at the
    // same corner.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    std::vector<NoteBlock> blocks;
    for (Placed& one : placed)
        blocks.push_back(std::move(one.block));
    return blocks;
}

} // namespace qor

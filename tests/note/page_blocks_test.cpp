// Reading a drawn page back as running text: what goes with a formula, what makes a figure, what
// the note leaves out.
#include "note/page_blocks.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Default colour roles, which mark items as headings, answers, warnings or comments.
const ColourRoles kRoles;

// Plain text is drawn in the comment colour unless told otherwise.
DrawnItem Text(int x, int y, const std::string& text, ColorRef colour = kRoles.CommentColour)
{
    return {"text", x, y, colour, text};
}

DrawnItem Picture(const char* kind, int x, int y, const std::string& name, PictureSize size)
{
    // Pictures are always drawn in black.
    return {kind, x, y, kBlack, name, size};
}

// Each block as "Kind:text" ("F:picture|trailing" for a formula, "G:items" for a figure).
std::vector<std::string> Read(const std::vector<DrawnItem>& items)
{
    PageReading reading;
    // Only "TM.bmp" and "285" count as formulas here, so "FP_VOZDUX.bmp" or "236" are read as
    // something else.
    reading.isFormula = [](const std::string& picture) { return picture == "TM.bmp" || picture == "285"; };
    std::vector<std::string> blocks;
    for (const NoteBlock& block : PageBlocks(items, reading)) {
        switch (block.kind) {
        case NoteBlock::Kind::Heading: blocks.push_back("H:" + block.text); break;
        case NoteBlock::Kind::Paragraph: blocks.push_back("P:" + block.text); break;
        case NoteBlock::Kind::Warning: blocks.push_back("W:" + block.text); break;
        case NoteBlock::Kind::Formula: blocks.push_back("F:" + block.formula.picture + "|" + block.formula.trailing); break;
        // A figure is shown by its item count only.
        case NoteBlock::Kind::Figure: blocks.push_back("G:" + std::to_string(block.figure.items.size())); break;
        // Any other kind shows as "?", so an unexpected block stands out in the failed comparison.
        default: blocks.push_back("?"); break;
        }
    }
    return blocks;
}

struct PageCase {
    const char* what;
    std::vector<DrawnItem> items;
    std::vector<std::string> blocks;
};

TEST(PageBlocks, ReadsAPageAsTheNoteWritesIt)
{
    // In the fourth case, the answer "2" before the formula and "37.9" after it stay with the
    // "285" picture as one figure of 3 items, not as a formula. In the fifth, the table picture
    // and its two black numbers form a figure of 3 items, and the text in the warning colour
    // becomes a warning.
    const PageCase cases[] = {
        {"the title and the footer are left out, a step's heading and its formula with value and unit stay",
         {Text(200, 0, "ТЕПЛООТДАЧА", kRoles.HeadingColour), Text(0, 48, "2) Средняя температура"),
          Picture("image", 10, 64, "TM.bmp", {150, 30}), Text(173, 71, "35.000000", kRoles.AnswerColour),
          Picture("mono", 253, 70, "236", {20, 20}), Text(635, 1152, "Страница: 1", kBlack)},
         {"H:2) Средняя температура", "F:TM.bmp|35.000000 °C"}},
        {"a text far right of a formula's value is another column, not its unit",
         {Picture("mono", 10, 64, "285", {98, 18}), Text(108, 65, "27.000000", kRoles.AnswerColour),
          Text(400, 65, "13) на боковой поверхности", kRoles.AnswerColour)},
         {"F:285|27.000000", "H:13) на боковой поверхности"}},
        {"two texts far apart on one line are two paragraphs; a button's instruction is left out",
         {Text(0, 100, "Первый расчет :"), Text(300, 100, "Второй расчет :"), Text(10, 140, "Нажмите 'Продолжить расчет'")},
         {"P:Первый расчет :", "P:Второй расчет :"}},
        {"a condition with its number written before it stays a figure, with the number",
         {Text(70, 442, "2", kRoles.AnswerColour), Picture("mono", 100, 427, "285", {162, 49}),
          Text(272, 442, "37.9", kRoles.AnswerColour)},
         {"G:3"}},
        {"a table drawn with lines keeps its numbers inside; a warning line is a warning",
         {Picture("image", 0, 359, "FP_VOZDUX.bmp", {500, 39}), Text(20, 398, "36", kBlack), Text(70, 398, "1.1428", kBlack),
          Text(0, 440, "Вне области применимости", kRoles.WarningColour)},
         {"G:3", "W:Вне области применимости"}},
    };
    // Each mismatch is reported with its case description.
    for (const PageCase& c : cases)
        EXPECT_EQ(Read(c.items), c.blocks) << c.what;
}

} // namespace
} // namespace qor

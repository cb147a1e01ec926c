/*
 * Draws the calorimetry report page: a heading, the input notice, the quantity-of-heat formula
 * picture with Q in calories and joules beside it, the chosen material and its specific heat, and
 * a fixed note on the calorie. The cursor is taken by value, so every step moves only this local
 * copy's y downwards in multiples of the line step.
 */
#include "document/CQORDoc.h"
#include "practices/calorimetry/calorimetry.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <vector>

namespace qor {

namespace {

// Resource number passed to ResourceBitmap; the drawn picture's width and height place the value
// beside it and the line below it.
constexpr int kQuantityOfHeat = 356;

// The note on the calorie: lines one line step apart, paragraphs two.
const std::vector<std::vector<const char*>> kCalorieNote{
    {"Для нагревания 1 г воды на 1 °C требуется 1 кал;", "для нагревания 1 г какого - либо другого вещества",
     "на 1 °C требуется другое количество тепла."},
    {"Удельная теплоемкость вещества есть такое количество тепла,", "которое нужно, чтобы нагреть 1 г вещества на 1 °C."},
    {"1 килограмм-калория (ккал) есть такое количество тепла, которое необходимо",
     "сообщить 1 кг воды, чтобы нагреть его на 1 °C, от 14.5 до 15.5 °C."},
    {"1 грамм-калория (кал) есть такое количество тепла, которое необходимо",
     "сообщить 1 г воды, чтобы нагреть его на 1 °C, от 14.5 до 15.5 °C."},
};

} // namespace

void ReportCalorimetry(ReportView& view, ReportCursor c)
{
    const CalorimetryInput& in = view.Doc.In<CalorimetryInput>();
    const ColorRef comment = view.Colours.CommentColour;

    DrawTextAt(c, view.Colours.HeadingColour, 200, c.y, "ИЗМЕРЕНИЕ КОЛИЧЕСТВА ТЕПЛА (КАЛОРИМЕТРИЯ)");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawTextAt(c, comment, 0, c.y, "1) Количество тепла");
    c.y += c.lineStep;
    const PictureSize formula = view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(kQuantityOfHeat), c.surface, 10, c.y);
    // The mass is in grams and c in cal/(g·deg): Q comes out in calories.
    const CalorimetryResults& r = view.Results.Of<CalorimetryResults>();
    // The picture is drawn 10 units in, so width + 10 puts the value exactly at the picture's
    // right edge, on the picture's top line.
    DrawValueAt(view, c, formula.width + 10, c.y,
                FormatNumber("%G", r.Q) + " кал (" + FormatNumber("%G", r.QJoules) + " Дж)");
    // Moves past the whole picture plus one line, so the text below never overlaps a tall formula.
    c.y += formula.height + c.lineStep;
    DrawTextAt(c, comment, 0, c.y, "Выбран материал - " + in.MaterialName);
    c.y += c.lineStep;
    DrawTextAt(c, comment, 0, c.y, "Удельная теплоемкость - " + FormatNumber("%G", in.c) + " кал/г град");
    // Four steps leave three blank lines between the specific heat and the note.
    c.y += 4 * c.lineStep;
    for (const std::vector<const char*>& paragraph : kCalorieNote) {
        for (const char* line : paragraph) {
            DrawTextAt(c, comment, 0, c.y, line);
            c.y += c.lineStep;
        }
        // The extra step after a paragraph's last line makes the two-step gap between paragraphs.
        c.y += c.lineStep;
    }
}

} // namespace qor

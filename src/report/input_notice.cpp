/*
 * Builds and draws the warning notice that lists inputs outside their allowed fields, each line
 * joining name, value and unit with the field's rule. DrawInputsOutside draws nothing when the
 * list is empty; otherwise it puts each line under a heading, indented, and moves the rule to a
 * line of its own when the whole line would pass the page width.
 */
#include "report/input_notice.h"

#include "report/number_format.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {
constexpr const char* kNoticeHeading = "Исходные данные вне допустимых значений, зависящие от них величины не определены:";
constexpr int kIndent = 20;

// "Площадь шасси = -1 мм²:", the value with fifteen significant digits: as the file holds it.
std::string NamedValue(const InputOutside& input)
{
    const std::string unit = UnitText(input.field.unit);
    // The unit and its leading space are left out when the unit text is empty, so such a line
    // reads "name = value:".
    return std::string(input.field.name) + " = " + FormatNumber("%.15G", input.value) +
           (unit.empty() ? "" : " " + unit) + ":";
}

std::string Rule(const InputOutside& input)
{
    return "должно быть " + FieldRule(input.field) + ".";
}

} // namespace

std::string InputOutsideLine(const InputOutside& input)
{
    return NamedValue(input) + " " + Rule(input);
}

void DrawInputsOutside(ReportView& view, ReportCursor& c)
{
    const std::vector<InputOutside>& outside = view.Results.InputsOutside;
    if (outside.empty())
        return;
    const ColorRef colour = view.Colours.WarningColour;
    DrawTextAt(c, colour, view.StepX, c.y, kNoticeHeading);
    const int x = view.StepX + kIndent;
    for (const InputOutside& input : outside) {
        c.y += c.lineStep;
        const std::string line = InputOutsideLine(input);
        // Fit is measured from the indented x to the line's end, against the page width.
        if (x + c.surface.TextWidth(line) <= view.PageWidth) {
            DrawTextAt(c, colour, x, c.y, line);
            continue;
        }
        // A long name leaves the rule a line of its own.
        DrawTextAt(c, colour, x, c.y, NamedValue(input));
        c.y += c.lineStep;
        DrawTextAt(c, colour, x + kIndent, c.y, Rule(input));
    }
    // Leaves one and a half line steps below the last line before what follows.
    c.y += c.lineStep + c.lineStep / 2;
}

} // namespace qor

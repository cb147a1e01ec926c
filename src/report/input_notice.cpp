#include "report/input_notice.h"

#include "report/number_format.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {
constexpr const char* kNoticeHeading = "Исходные данные вне допустимых значений, зависящие от них величины не определены:";
constexpr int kIndent = 20;
} // namespace

std::string InputOutsideLine(const InputOutside& input)
{
    const std::string unit = UnitText(input.field.unit);
    // Fifteen significant digits: the value as the file holds it.
    return std::string(input.field.name) + " = " + FormatNumber("%.15G", input.value) + (unit.empty() ? "" : " " + unit) +
           ": должно быть " + FieldRule(input.field) + ".";
}

void DrawInputsOutside(ReportView& view, ReportCursor& c)
{
    const std::vector<InputOutside>& outside = view.Results.InputsOutside;
    if (outside.empty())
        return;
    const ColorRef colour = view.Colours.WarningColour;
    DrawTextAt(c, colour, view.StepX, c.y, kNoticeHeading);
    for (const InputOutside& input : outside) {
        c.y += c.lineStep;
        DrawTextAt(c, colour, view.StepX + kIndent, c.y, InputOutsideLine(input));
    }
    c.y += c.lineStep + c.lineStep / 2;
}

} // namespace qor

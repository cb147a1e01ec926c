/*
 * Draws the perforated-case report. It begins with a two-line heading, the inputs and the range
 * count. It then draws fourteen bitmap steps with their values and units, thirteen numbered plus
 * one uncaptioned step for R. Range warnings go directly after the step whose value they concern,
 * so the steps are drawn in slices.
 */
#include "document/CQORDoc.h"
#include "practices/perforated_case/perforated_case.h"
#include "report/bitmap_steps.h"
#include "report/input_notice.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <span>

namespace qor {

namespace {

constexpr UnitMark kSquareMetre{232, nullptr};
constexpr UnitMark kCelsius{236, nullptr};
constexpr UnitMark kKelvinPerWatt{0, "К/Вт"};

} // namespace

void ReportPerforatedCase(ReportView& view, ReportCursor c)
{
    const PerforatedCaseResults& r = view.Results.Of<PerforatedCaseResults>();
    const ColorRef heading = view.Colours.HeadingColour;
    DrawTextAt(c, heading, 30, c.y,
               "РАСЧЕТ СРЕДНЕ ПОВЕРХНОСТНЫХ ТЕМПЕРАТУР НАГРЕТОЙ ЗОНЫ И КОРПУСА С ПЕРФОРИРОВАННЫМ");
    c.y += c.lineStep;
    DrawTextAt(c, heading, 30, c.y,
               "КОРПУСОМ И ГОРИЗОНТАЛЬНО ОРИЕНТИРОВАННЫМ ШАССИ В УСЛОВИЯХ ЕСТЕСТВЕННОЙ КОНВЕКЦИИ.");
    // Two line steps leave a blank line between the heading and the inputs.
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);

    // Group, caption, bitmap, value and its dy, unit, room for the number (line steps), unit dx, dy.
    const BitmapStep steps[] = {
        {nullptr, "1) Площадь поверхности корпуса", 258, r.SK, 0, kSquareMetre, 4},
        {nullptr, "2) Площадь нагретой зоны", 268, r.SZ, 5, kSquareMetre, 4},
        {nullptr, "3) Площадь излучающей поверхности нагретой зоны", 270, r.SZL, 12, kSquareMetre, 4, 0, 10},
        {nullptr, "4) Средняя площадь поперечного сечения аппарата, свободного для прохода воздуха", 209, r.F, 5,
         kSquareMetre, 8},
        {nullptr, "5) Площадь поперечного сечения порожнего корпуса", 212, r.Fap, 9, kSquareMetre, 8, 0, 5},
        {nullptr, "6) Массовый расход воздуха через аппарат", 221, r.G, 15, {0, "кг/с"}, 8, 0, 15},
        {nullptr, nullptr, 244, r.R, 15, {}, 8},
        {nullptr, "7) Тепловая проводимость", 303, r.W, 0, {0, "Вт/К"}, 8},
        {nullptr, "8) Тепловой коэффициент нагретая зона - среда", 220, r.FZS, 45, kKelvinPerWatt, 8, 0, 45},
        {nullptr, "9) Тепловой коэффициент корпус - среда", 215, r.FKS, 45, kKelvinPerWatt, 8, 0, 45},
        {"Средне поверхностный перегрев :", "10) нагретой зоны", 242, r.thetaZ, 2, kCelsius, 4, 20},
        {nullptr, "11) корпуса", 241, r.thetaK, 2, kCelsius, 4, 10},
        {"Средне поверхностная температура :", "12) нагретой зоны", 297, r.tZ, 3, kCelsius, 4, 20},
        {nullptr, "13) корпуса", 287, r.tK, 3, kCelsius, 4, 10},
    };
    // The steps that may be marked: the flow's conductance, with c_p of the air table, and the
    // zone's overheat, with the fixed coefficients; each with the lines of the steps before it.
    const struct {
        std::size_t lines;
        int step;
    } marked[] = {{8, 7}, {3, 10}};
    std::span<const BitmapStep> rest = steps;
    for (const auto& [lines, step] : marked) {
        // rest.first(lines) needs at least that many entries left; the 14 steps cover the 8 and
        // the 3 taken here.
        for (const BitmapStep& line : rest.first(lines))
            DrawBitmapStep(view, c, line);
        DrawRangeWarnings(view, c, step);
        // Dropping the drawn entries makes the next slice start right after them.
        rest = rest.subspan(lines);
    }
    // Whatever the marked slices did not take, here steps 11 to 13.
    for (const BitmapStep& line : rest)
        DrawBitmapStep(view, c, line);
}

} // namespace qor

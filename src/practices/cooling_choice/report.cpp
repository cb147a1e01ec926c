/*
 * Draws practice 5's report from top to bottom through one cursor. Each step function draws at c.y
 * and moves it down, so the calls must keep their order. The steps run from volumes and fill
 * factor to power and flux, Kp, overheat and lg q, and end with the chart. The chart carries the
 * computed point, the legend, the region found and, when the point lies below the chart's floor, a
 * note that free air suffices.
 */
#include "document/CQORDoc.h"
#include "practices/cooling_choice/cooling_chart.h"
#include "practices/cooling_choice/cooling_choice.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <array>
#include <cmath>

namespace qor {

namespace {

constexpr int kCubicMetre = 394;
constexpr int kSquareMetre = 232;
constexpr int kCelsius = 236;
constexpr int kPressureTable = 225;
constexpr int kCrossArm = 5; // pixels from the centre of the mark to the end of an arm

constexpr std::array<const char*, kElementKindCount> kGroupLines{"- транзисторы", "- резисторы", "- микросхемы"};

// The legend gives nine regions on ten lines; region 7's text continues on the next line.
constexpr std::array kLegend{
    "1 - Свободное воздушное",
    "2 - Свободное и принудительное воздушное",
    "3 - Принудительное воздушное",
    "4 - Принудительное воздушное и жидкостное",
    "5 - Принудительное испарительное",
    "6 - Принудительное жидкостное и свободное испарительное",
    "7 - Принудительное жидкостное, принудительное",
    "    и свободное испарительное",
    "8 - Свободное принудительное и свободное испарительное",
    "9 - Свободное и принудительное испарительное",
};

constexpr const char* kFreeAirSuffices =
    "Тепловой поток мал (lg q ниже поля графика): достаточно свободного воздушного охлаждения.";

constexpr std::array kFamilyNotes{
    "Верхние кривые применяют для выбора охлаждения больших элементов - ",
    "крупногабаритных ламп, магнитов, дросселей и т.п.",
    "Нижние кривые используют для выбора системы охлаждения блоков, стоек и т.п.",
    "выполненных на дискретных и микроминиатюрных элементах.",
};

// Below the step's caption: one picture per present group, each under the group's name, with
// its unit beside it.
template <typename DrawUnitOf>
void DrawGroups(ReportView& view, ReportCursor& c, const CoolingChoiceInput& in,
                const std::array<double, kElementKindCount>& values, const char* picture, DrawUnitOf unit)
{
    // Disabled kinds get neither a picture nor a unit, and the following steps close up.
    c.y += c.lineStep;
    for (std::size_t kind = 0; kind < values.size(); ++kind) {
        if (!in.Groups[kind].Enabled)
            continue;
        DrawTextAt(c, view.Colours.CommentColour, view.FormulaX, c.y, kGroupLines[kind]);
        DrawPictureWithValue(view, c, picture, values[kind]);
        unit();
    }
    c.y += c.lineStep;
}

// A unit bitmap beside the number of the picture just drawn, its top `rise` above the
// picture's bottom.
void DrawUnitBesideValue(ReportView& view, ReportCursor& c, int bitmap, int rise)
{
    // The unit sits 70 px right of the last picture. It is raised by rise from the cursor, which
    // differs per unit bitmap: 24 for m³, 27 for m².
    DrawUnit(view, c, bitmap, view.FormulaX + view.LastImageWidth + 70, c.y - rise);
}

void DrawCubicMetre(ReportView& view, ReportCursor& c)
{
    DrawUnitBesideValue(view, c, kCubicMetre, 24);
}

void DrawVolumesAndFill(ReportView& view, ReportCursor& c, const CoolingChoiceInput& in,
                        const CoolingChoiceResults& r)
{
    DrawCaptionAndValue(view, c, "1) Объем корпуса", "V_KORPUS.bmp", r.V_case);
    DrawCubicMetre(view, c);
    c.y += c.lineStep;
    DrawStepCaption(view, c, "2) Суммарный объем элементов");
    // Each group's picture gets the cubic-metre unit through the callback.
    DrawGroups(view, c, in, r.V, "V_SUM.bmp", [&] { DrawCubicMetre(view, c); });
    DrawCaptionAndValue(view, c, "3) Коэффициент заполнения", "KoifZap.bmp", r.K_fill);
    c.y += c.lineStep;
    DrawCaptionAndValue(view, c, "4) Условная площадь поверхности теплообмена", "US_PLOSH.bmp", r.S_zone);
    DrawUnitBesideValue(view, c, kSquareMetre, 27);
    c.y += c.lineStep;
}

void DrawPowerAndFlux(ReportView& view, ReportCursor& c, const CoolingChoiceInput& in, const CoolingChoiceResults& r)
{
    DrawStepCaption(view, c, "5) Суммарная мощность элементов");
    DrawGroups(view, c, in, r.P, "P_SUM.bmp", [&] {
        DrawUnitText(view, c, view.FormulaX + view.LastImageWidth + 70, c.y - 20, "Вт");
    });
    DrawStepCaption(view, c, "6) Плотность теплового потока");
    c.y += c.lineStep;
    DrawPictureAt(view, c, "PLOT_TP.bmp", view.FormulaX);
    // The flux picture is drawn without moving the cursor, so the value goes 35 px below its top.
    // The cursor then moves past the picture's height.
    DrawValueAt(view, c, view.FormulaX + view.LastImageWidth, c.y + 35, FormatNumber("%G", r.q));
    DrawWattsPerSquareMetre(view, c, view.FormulaX + view.LastImageWidth + 70, c.y + 35);
    c.y += view.LastImageHeight + c.lineStep;
}

void DrawPressureFactor(ReportView& view, ReportCursor& c, const CoolingChoiceResults& r)
{
    DrawStepCaption(view, c,
                    "7) Коэффициент Кp, учитывающий влияние давления на тепловой режим для перфорированного корпуса");
    c.y += c.lineStep;
    c.surface.SetTextColour(kBlack);
    // The monochrome table does move the cursor, by the height it returns.
    c.y += c.surface.DrawMonochromeBitmap(view.Pictures.ResourceBitmap(kPressureTable), view.FormulaX, c.y).height;
    DrawTextAt(c, view.Colours.CommentColour, view.FormulaX, c.y,
               "выбранное значение Кp=" + FormatNumber("%G", r.PressureFactor));
    c.y += c.lineStep;
    // Range warnings of this step appear right under the chosen Kp.
    DrawRangeWarnings(view, c, 7);
    c.y += c.lineStep;
}

void DrawOverheatAndLog(ReportView& view, ReportCursor& c, const CoolingChoiceResults& r)
{
    DrawStepCaption(view, c, "8) Перегрев относительно окружающей среды tc корпуса наименее теплостойкого элемента,");
    c.y += c.lineStep;
    DrawStepCaption(view, c, "   для которого допустимая и приведенная в ТЗ температура timin имеет минимальное значение");
    DrawPictureWithValue(view, c, "PEREGREV_SREDA.bmp", r.DeltaT_c);
    DrawUnit(view, c, kCelsius, view.FormulaX + view.LastImageWidth + 100, c.y - 20);
    c.y += c.lineStep;
    DrawCaptionAndValue(view, c, "9) Значение Lg(q)", "LOG_Q.bmp", r.LgQ);
    c.y += c.lineStep;
}

// The calculated point on the chart drawn at (left, top): a cross in the answer colour where it
// falls within the picture.
void DrawPointMark(ReportView& view, ReportCursor& c, int left, int top, const CoolingChoiceResults& r)
{
    // Pixel position inside the chart picture. Example: Δt = 50, lg q ≈ 0.94 gives x = 48 +
    // 0.5·300 = 198 and y = 192 + 0.06/4·180 ≈ 194.7, just below the frame.
    const ChartPixel at = CoolingChartPixel(r.DeltaT_c, r.LgQ);
    // This relies on the chart having just been drawn, so LastImage* are its size. A NaN
    // coordinate fails every comparison and draws nothing.
    if (!(at.x >= 0 && at.x < view.LastImageWidth && at.y >= 0 && at.y < view.LastImageHeight))
        return;
    const int x = left + static_cast<int>(std::lround(at.x));
    const int y = top + static_cast<int>(std::lround(at.y));
    const ColorRef colour = view.Colours.AnswerColour;
    // Two bars, each about 2 px thick, reaching kCrossArm pixels either way from the centre, form
    // a plus.
    c.surface.FillRect(x - kCrossArm, y - 1, x + kCrossArm + 1, y + 1, colour);
    c.surface.FillRect(x - 1, y - kCrossArm, x + 1, y + kCrossArm + 1, colour);
}

void DrawChart(ReportView& view, ReportCursor& c, const CoolingChoiceResults& r)
{
    DrawStepCaption(view, c, "10) Области целесообразного применения различных способов охлаждения");
    c.y += c.lineStep;
    // The picture's top is kept for placing the mark and for moving below the picture after the
    // legend.
    const int top = c.y;
    DrawPictureAt(view, c, "OBLAST_OXLAGD.bmp", view.FormulaX);
    DrawPointMark(view, c, view.FormulaX, top, r);
    const int legendX = view.FormulaX + view.LastImageWidth;
    for (const char* line : kLegend) {
        DrawTextAt(c, view.Colours.CommentColour, legendX, c.y, line);
        c.y += c.lineStep;
    }
    // The region line comes one line below the legend, and only when CoolingRegion found a region.
    if (const int region = CoolingRegion(r.DeltaT_c, r.LgQ); region != 0)
        DrawTextAt(c, view.Colours.AnswerColour, legendX, c.y + c.lineStep,
                   "Точка расчета в области " + std::to_string(region));
    // The notes start at the picture's bottom, whatever height the legend took.
    c.y = top + view.LastImageHeight;
    for (const char* line : kFamilyNotes) {
        DrawTextAt(c, view.Colours.CommentColour, view.StepX, c.y, line);
        c.y += c.lineStep;
    }
    // For the example point (lg q ≈ 0.94 under free air's limit at Δt = 50) this note is drawn.
    if (FreeAirBelowChart(r.DeltaT_c, r.LgQ)) {
        DrawTextAt(c, view.Colours.CommentColour, view.StepX, c.y, kFreeAirSuffices);
        c.y += c.lineStep;
    }
    DrawRangeWarnings(view, c, 10);
}

} // namespace

// The cursor is taken by value; the step functions share it by reference.
void ReportCoolingChoice(ReportView& view, ReportCursor c)
{
    const CoolingChoiceInput& in = view.Doc.In<CoolingChoiceInput>();
    const CoolingChoiceResults& r = view.Results.Of<CoolingChoiceResults>();
    DrawTextAt(c, view.Colours.HeadingColour, 10, c.y,
               "ВЫБОР СПОСОБА ОХЛАЖДЕНИЯ НА РАННЕЙ СТАДИИ КОНСТРУИРОВАНИЯ (ПЕРФОРИРОВАННЫЙ КОРПУС)");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
    DrawVolumesAndFill(view, c, in, r);
    DrawPowerAndFlux(view, c, in, r);
    DrawPressureFactor(view, c, r);
    DrawOverheatAndLog(view, c, r);
    DrawChart(view, c, r);
}

} // namespace qor

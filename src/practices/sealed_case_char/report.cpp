/*
 * Draws the practice 7 report: a heading, then either the calculation page for one assumed
 * overheat or the chart page, depending on the document's stage. The calculation page fills a left
 * column with steps 1 to 12, returns the cursor to MarkY and fills a right column with steps 13 to
 * 20. The chart page lists the three stored calculations, the reading instructions, the given
 * power and the temperature found, and then draws the characteristic. The cursor's y is advanced
 * by lineStep after each line, and the unit helpers place themselves by the size of the last
 * picture drawn.
 */
#include "document/CQORDoc.h"
#include "practices/characteristic_chart/characteristic_chart.h"
#include "practices/sealed_case/sealed_case_report.h"
#include "practices/sealed_case_char/sealed_case_char.h"
#include "report/law_condition.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <algorithm>
#include <array>

namespace qor {

namespace {

// These are resource picture numbers, handed to the step and scheme drawers.
constexpr int kQuarterLawFactor = 161;
constexpr int kThirdLawFactor = 162;
constexpr int kLawCondition = 299;
constexpr int kClosingNote = 301;
constexpr int kChartTextY = 600; // below the chart; 100 lower on hard copy
constexpr int kHardCopyChartTextY = 700;
constexpr int kFoundValueX = 160; // after "Искомая температура - "

// Draws at the cursor's current y without moving it; each caller advances y itself.
void Comment(ReportView& view, ReportCursor& c, int x, const std::string& text)
{
    DrawTextAt(c, view.Colours.CommentColour, x, c.y, text);
}

// Left column, steps 1 to 7: the assumed case temperature, the surfaces from step 2, the radiative
// coefficient and the medium temperature.
void DrawCaseSteps(ReportView& view, ReportCursor& c, const SealedCaseCharResults& r)
{
    const StepColumn left{view.StepX, view.FormulaX};
    DrawValueStep(view, c, left, "1) Температура корпуса", 285, r.tk);
    DrawUnitAfterPicture(view, c, kCelsiusUnit, 20);
    DrawSurfaceSteps(view, c, 2, r.Surfaces);
    // The caption of step 6 takes two lines, and its value goes on the second.
    Comment(view, c, view.StepX, "6) Лучистый коэффициент теплообмена между");
    c.y += c.lineStep;
    DrawValueStep(view, c, left, "   поверхностью корпуса и средой", 174, r.Heat.AlphaR);
    DrawUnitAfterPicture(view, c, kHeatTransferUnit, 20);
    DrawRadiationFunction(view, c, r.Heat.F);
    DrawStepCaption(view, c, "7) Температура среды");
    DrawPictureWithValue(view, c, "TM.bmp", r.tm);
    DrawUnitAfterPicture(view, c, kCelsiusUnit, 20);
}

void DrawLawChoice(ReportView& view, ReportCursor& c, const CaseHeatTransfer& heat)
{
    DrawStepCaption(view, c, "8) Условие выбора закона конвективного теплообмена");
    c.y += c.lineStep;
    DrawSchemeAt(view, c, kLawCondition, 100);
    // Two values are written over the scheme, 15 below its top: ΔTk at x 70, and the threshold
    // just right of the picture. y then moves past the picture's height.
    DrawValueAt(view, c, 70, c.y + 15, FormatNumber("%G", heat.DeltaTk));
    DrawValueAt(view, c, view.LastImageWidth + 110, c.y + 15, FormatNumber("%f", heat.LawThreshold));
    c.y += view.LastImageHeight;
    // The third line states the law. The 1/4 law is stated when QuarterLaw is set. Otherwise the
    // 1/3 law is stated only when LawConditionKnown finds the comparison decidable, and
    // kLawUnknown is shown when it is not.
    for (const char* line : {"Если условие выполняется то обмен подчиняется закону 1/4 степени.",
                             "В противном случае имеет место теплообмен по закону 1/3 степени.",
                             heat.QuarterLaw ? "Теплообмен подчиняется закону 1/4 степени."
                             : LawConditionKnown(heat.DeltaTk, heat.LawThreshold)
                                 ? "Теплообмен подчиняется закону 1/3 степени."
                                 : kLawUnknown}) {
        Comment(view, c, 0, line);
        c.y += c.lineStep;
    }
    // The picture and the value follow the chosen law: A2 with the 1/4 law, A3 with the 1/3 law.
    DrawValueStep(view, c, {view.StepX, view.FormulaX}, "9) Коэффициент учитывающий физические свойства среды",
                  heat.QuarterLaw ? kQuarterLawFactor : kThirdLawFactor, heat.QuarterLaw ? heat.A2 : heat.A3);
    c.y += c.lineStep;
}

void DrawConvection(ReportView& view, ReportCursor& c, const CaseHeatTransfer& heat)
{
    // Each surface has a caption and two picture numbers, numbered 10 to 12 to continue from step
    // 9.
    static const ConvectionStep steps[3] = {
        {"10) на боковой поверхности корпуса", 165, 164},
        {"11) на верхней поверхности корпуса", 178, 177},
        {"12) с поверхности дна корпуса", 170, 169},
    };
    Comment(view, c, view.StepX, "Конвективный коэф-т теплообмена :");
    c.y += c.lineStep;
    DrawConvectionSteps(view, c, steps, heat);
}

// The right column: whole coefficients, conductances and the power.
void DrawConductance(ReportView& view, ReportCursor& c, const SealedCaseCharResults& r)
{
    // Right column: captions at x 400 and formulas at 410.
    const StepColumn right{400, 410};
    const CaseConductance& k = r.Conductance;
    // These pictures are lower than their units rise: a unit starts no higher than its picture,
    // or it would cover the caption's descenders.
    const auto unitTop = [&](int rise) { return c.y - std::min(rise, view.LastImageHeight); };
    const auto unitAt = [&](int rise, int shift) {
        DrawUnit(view, c, kHeatTransferUnit, view.LastImageWidth + shift, unitTop(rise));
    };
    const auto textUnitAt = [&](const char* unit, int rise) {
        DrawUnitText(view, c, view.LastImageWidth + 510, unitTop(rise), unit);
    };
    Comment(view, c, right.captionX, "Суммарный коэффициент теплообмена :");
    c.y += c.lineStep;
    DrawValueStep(view, c, right, "13) на боковой поверхности корпуса", 163, k.alphaSide);
    unitAt(20, 510);
    DrawValueStep(view, c, right, "14) на верхней поверхности корпуса", 176, k.alphaTop);
    unitAt(20, 510);
    DrawValueStep(view, c, right, "15) на нижней поверхности корпуса", 168, k.alphaBottom);
    unitAt(20, 501);
    c.y += c.lineStep;
    Comment(view, c, right.captionX, "Тепловая проводимость :");
    c.y += c.lineStep;
    DrawValueStep(view, c, right, "16) от боковой поверхности к среде", 260, k.side);
    textUnitAt("Вт/К", 20);
    DrawValueStep(view, c, right, "17) от верхней поверхности к среде", 263, k.top);
    textUnitAt("Вт/К", 20);
    DrawValueStep(view, c, right, "18) от нижней поверхности к среде", 261, k.bottom);
    textUnitAt("Вт/К", 20);
    DrawValueStep(view, c, right, "19) Суммарная тепловая проводимость корпус - среда", 259, k.total);
    textUnitAt("Вт/град", 15);
    DrawValueStep(view, c, right, "20) Суммарный тепловой поток, рассеиваемый корпусом", 238, r.P);
    textUnitAt("Вт", 15);
    // The range warnings of the power step go right under the power, in the right column.
    DrawRangeWarnings(view, c, kCasePowerStep, right.captionX);
    c.surface.SetTextColour(view.Colours.CommentColour);
    c.surface.DrawMonochromeBitmap(view.Pictures.ResourceBitmap(kClosingNote), 400, c.y);
}

// Both columns begin at MarkY, the y where the heading ended, so the right column starts level
// with the left.
void DrawCalculationPage(ReportView& view, ReportCursor& c)
{
    const SealedCaseCharResults& r = view.Results.Of<SealedCaseCharResults>();
    DrawCaseSteps(view, c, r);
    DrawLawChoice(view, c, r.Heat);
    DrawConvection(view, c, r.Heat);
    c.y = view.MarkY;
    DrawConductance(view, c, r);
}

// The three stored calculations side by side.
void DrawStoredPoints(ReportView& view, ReportCursor& c, const SealedCaseCharInput& in)
{
    const char* const titles[] = {"Первый расчет :", "Второй расчет :", "Третий расчет :"};
    const int top = c.y;
    for (std::size_t i = 0; i < in.CharacteristicPoints.size(); ++i) {
        const int x = 200 * static_cast<int>(i);
        const CharacteristicPoint& point = in.CharacteristicPoints[i];
        c.y = top;
        Comment(view, c, x, titles[i]);
        c.y += c.lineStep;
        Comment(view, c, x, "Температура - ");
        Comment(view, c, x + 100, FormatNumber("%G", point.t) + " °C");
        c.y += c.lineStep;
        Comment(view, c, x, "Мощность - ");
        Comment(view, c, x + 100, FormatNumber("%G", point.P) + " Вт");
    }
}

// The chart and its texts stand where they always did, lower by the notices above them.
void DrawChartPage(ReportView& view, ReportCursor& c, int drop)
{
    const SealedCaseCharInput& in = view.Doc.In<SealedCaseCharInput>();
    const CharacteristicReading& chartData = view.Results.Of<SealedCaseCharResults>().Chart;
    // The chart has four points: tc at zero power, then the three stored calculations in order.
    const std::array<ChartPoint, 4> points = CharacteristicOf(in.CharacteristicPoints, chartData.tc);
    const std::optional<double>& found = chartData.found;

    // The texts start at 600 on screen or 700 on hard copy, lowered by the drop the heading
    // returned.
    c.y = (c.hardCopy ? kHardCopyChartTextY : kChartTextY) + drop;
    DrawStoredPoints(view, c, in);
    // Four lines are left clear below the stored points.
    c.y += 4 * c.lineStep;
    for (const char* line : {"1 - Далее по заданной мощности проведите перпендикулярную линию до пересечения с графиком.",
                             "2 - В точке пересечения линии с графиком необходимо опустить прямую на ось температур.",
                             "Это и есть искомая температура."}) {
        Comment(view, c, 0, line);
        c.y += c.lineStep;
    }
    c.y += c.lineStep;
    Comment(view, c, 0, "Заданная мощность - " + FormatNumber("%G", in.PGiven) + " Вт");
    c.y += c.lineStep;
    Comment(view, c, 0, "Искомая температура - ");
    // If a temperature was found, it is printed in the answer colour. If any point or the power is
    // not a number, the undefined mark is printed. If the power exceeds the third calculation's,
    // the next line advises a larger step. Otherwise only the label is drawn.
    if (found)
        DrawTextAt(c, view.Colours.AnswerColour, kFoundValueX, c.y, FormatNumber("%G", *found) + " °C");
    else if (!chartData.known)
        DrawTextAt(c, view.Colours.AnswerColour, kFoundValueX, c.y, kUndefinedValue);
    else if (chartData.PGiven > points.back().y) {
        c.y += c.lineStep;
        Comment(view, c, 0, "Заданная мощность больше рассчитанной в третьем расчете: увеличьте шаг Δtк.");
    }

    // The chart takes the same drop as the texts, so they move together.
    const CharacteristicChart chart = LayOutChart(points, c.hardCopy, drop);
    DrawCharacteristicChart(c.surface, chart, "t", "P", points);
    // The reading is drawn at the given power, and it also marks the found temperature when there
    // is one.
    DrawChartReading(c.surface, chart, chartData.PGiven, found, view.Colours.AnswerColour);
}

} // namespace

// The cursor is taken by value, so the caller's cursor does not move.
void ReportSealedCaseChar(ReportView& view, ReportCursor c)
{
    const int drop = DrawSealedCaseHeading(view, c, "(МЕТОД ТЕПЛОВЫХ ХАРАКТЕРИСТИК)");
    // MarkY keeps the top of the calculation page for the right column to return to.
    view.MarkY = c.y;
    // Only stages 0, 1 and 2 draw the calculation page; stage 3 or higher, and any negative stage,
    // draw the chart page.
    if (view.Doc.Stage >= 0 && view.Doc.Stage < kChartStage)
        DrawCalculationPage(view, c);
    else
        DrawChartPage(view, c, drop);
}

} // namespace qor

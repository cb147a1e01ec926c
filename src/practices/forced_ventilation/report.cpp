/*
 * Draws the page of the practice 8 report that the document's Stage picks. The pages are the
 * geometry, the detailed thermal regime and the approximate estimate, and each sits under the same
 * heading and a subtitle. Every step is a bitmap with its value, and each draw moves the cursor c
 * down. Range warnings are drawn right after the steps whose numbers ForcedVentilationRanges gives
 * them: steps 1 and 5 on the physics page, step 4 on the approximate one. All three pages read the
 * same results, computed once.
 */
#include "document/CQORDoc.h"
#include "practices/forced_ventilation/forced_ventilation.h"
#include "report/bitmap_steps.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/property_row_values.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <vector>

namespace qor {

namespace {

// Marks drawn after a value: the square metre for areas and the Celsius degree for temperatures.
constexpr UnitMark kSquareMetre{232, nullptr};
constexpr UnitMark kCelsius{236, nullptr};

// Each line moves the cursor down by one line step, so the subtitle starts below the two-line
// heading.
void DrawHeading(ReportView& view, ReportCursor& c)
{
    const ColorRef heading = view.Colours.HeadingColour;
    DrawTextAt(c, heading, 30, c.y, "РАСЧЕТ ТЕМПЕРАТУРЫ НАГРЕТОЙ ЗОНЫ, КОРПУСА И ВОЗДУХА ВЫХОДЯЩЕГО ИЗ РАДИОЭЛЕКТРОННОГО");
    c.y += c.lineStep;
    DrawTextAt(c, heading, 150, c.y, "АППАРАТА ПРИ ЕГО ОБЩЕЙ ПРИНУДИТЕЛЬНОЙ ВЕНТИЛЯЦИИ");
    c.y += c.lineStep;
}

// One blank line goes above the subtitle and two below it. Then come the inputs-outside and
// range-count notices, so every page shows them in the same place.
void DrawSubtitle(ReportView& view, ReportCursor& c, const char* subtitle)
{
    c.y += c.lineStep;
    DrawTextAt(c, view.Colours.CommentColour, 220, c.y, subtitle);
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
}

// Steps are drawn in order, each moving the cursor on from where the last one left it.
void DrawSteps(ReportView& view, ReportCursor& c, const std::vector<BitmapStep>& steps)
{
    for (const BitmapStep& step : steps)
        DrawBitmapStep(view, c, step);
}

// One bitmap with two lines: the zone of one compartment and of both, each with its unit.
void DrawZoneSurfaces(ReportView& view, ReportCursor& c, const ForcedVentilationResults& r)
{
    DrawCommentLine(view, c, "3) Площадь теплоотдающей поверхности нагретой зоны в одном и обоих отсеках");
    // The one-compartment value goes with the bitmap. The both-compartment value is placed 25
    // below, at the bitmap's right edge, and its unit marks follow after ValueWidth plus 10, at
    // the top and 20 lower.
    DrawBitmapWithValue(view, c, 248, r.SZVi, 5);
    const int w = view.LastImageWidth;
    DrawValueAt(view, c, w, c.y + 25, FormatNumber("%f", r.SZV));
    DrawUnitMark(view, c, kSquareMetre, w + view.ValueWidth + 10, c.y);
    DrawUnitMark(view, c, kSquareMetre, w + view.ValueWidth + 10, c.y + 20);
    // Moves the cursor below the bitmap by its height, once both lines are placed relative to its
    // top.
    c.y += view.LastImageHeight;
}

void DrawGeometryPage(ReportView& view, ReportCursor& c, const ForcedVentilationResults& r)
{
    // Set before any step because DrawZoneSurfaces positions its unit marks after a value of this
    // width.
    view.ValueWidth = 8 * c.lineStep;
    // The steps are split around step 3 because that step has two values and its own layout.
    DrawSteps(view, c,
              {{nullptr, "1) Площадь теплоотдающих поверхностей деталей", 251, r.SD, 3, kSquareMetre},
               {nullptr, "2) Площадь свободной от радиодеталей поверхности", 265, r.SPL, 3, kSquareMetre}});
    DrawZoneSurfaces(view, c, r);
    DrawSteps(view, c,
              {{nullptr, "4) Средний определяющий размер", 230, r.l, 3, {0, "м"}},
               {nullptr, "5) Коэффициент заполнения аппарата", 229, r.KZ, 3},
               {nullptr, "6) Площадь поперечного сечения корпуса", 211, r.FAP, 3, kSquareMetre},
               {nullptr, "7) Средняя площадь поперечного сечения аппарата, свободного для прохода воздуха", 208, r.F, 3,
                kSquareMetre},
               {nullptr, "8) Площадь излучающей поверхности нагретой зоны", 254, r.SIZL, 3, kSquareMetre},
               {nullptr, "9) Площадь поверхности корпуса", 257, r.SK, 3, kSquareMetre}});
}

void DrawPhysicsPage(ReportView& view, ReportCursor& c, const ForcedVentilationResults& r)
{
    // The stage-1 warnings cover the inlet temperature against the air table and Re against the
    // zone's Nu law, and they sit right after the step that uses Re.
    DrawSteps(view, c, {{nullptr, "1) Коэффициент конвективного теплообмена нагретой зоны", 181, r.alphaZV, 19}});
    DrawRangeWarnings(view, c, 1);
    DrawSteps(view, c,
              {{nullptr, "2) Тепловая проводимость", 269, r.sigmaZV, 2},
               {nullptr, "3) Тепловые коэффициенты", 219, r.FZS, 16},
               {nullptr, nullptr, 182, r.B, 16},
               {nullptr, nullptr, 214, r.FKS, 16},
               {nullptr, nullptr, 173, r.AKS, 16},
               {"4) Перегрев :", "Зоны", 296, r.thetaZ, 0},
               {nullptr, "Корпуса", 286, r.thetaK, 1},
               {nullptr, "Воздуха", 294, r.thetaV, 14},
               {"5) Температура", "Зоны", 279, r.tZ, 2, kCelsius, 4, 20},
               {nullptr, "Корпуса", 274, r.tK, 3, kCelsius, 4, 20},
               {nullptr, "Воздуха на выходе аппарата", 277, r.tOut, 3, kCelsius, 4, 20}});
    // The stage-5 warnings check that the outlet air stays no warmer than the zone and no cooler
    // than the inlet.
    DrawRangeWarnings(view, c, 5);
}

// The air row is the table row at the inlet temperature. Its numbers are drawn 39 below the top of
// the table picture, and the cursor then moves past the picture.
void DrawAirRow(ReportView& view, ReportCursor& c, const PropertyRow& row)
{
    c.y += c.lineStep;
    DrawTextAt(c, kBlack, 10, c.y, "Физические параметры сухого воздуха при H=760 мм.рт.ст. (Таблица 2)");
    c.y += c.lineStep;
    DrawPictureAt(view, c, "FP_VOZDUX.bmp", 0);
    DrawPropertyRowValues(c, row, c.y + 39, false);
    c.y += view.LastImageHeight;
}

void DrawApproximatePage(ReportView& view, ReportCursor& c, const ForcedVentilationResults& r)
{
    DrawSteps(view, c,
              {{nullptr, "1) Тепловой коэффициент зона - среда", 218, r.FZSa, 15},
               {nullptr, "2) Тепловой коэффициент корпус - среда", 213, r.FKSa, 15},
               {"3) Перегрев :", "Зоны", 295, r.thetaZa, 3},
               {nullptr, "Корпуса", 284, r.thetaKa, 3},
               {nullptr, "Воздуха", 293, r.thetaVa, 14},
               {"4) Температура", "Зоны", 278, r.tZa, 3, kCelsius, 4, 20},
               {nullptr, "Корпуса", 273, r.tKa, 3, kCelsius, 4, 20},
               {nullptr, "Воздуха на выходе аппарата", 276, r.tOuta, 3, kCelsius, 4, 20},
               {nullptr, "Средняя температура теплоносителя", 275, r.tVa, 3, kCelsius, 4, 20}});
    // The stage-4 warnings check the mean air temperature against the air table and the
    // approximate outlet against the zone and the medium.
    DrawRangeWarnings(view, c, 4);
    DrawAirRow(view, c, r.AirRow);
}

} // namespace

// The cursor is taken by value, so this draw starts from the caller's position without changing
// it. A Stage other than 0, 1 or 2 draws only the heading.
void ReportForcedVentilation(ReportView& view, ReportCursor c)
{
    const ForcedVentilationResults& r = view.Results.Of<ForcedVentilationResults>();
    DrawHeading(view, c);
    switch (view.Doc.Stage) {
    case 0:
        DrawSubtitle(view, c, "(Расчет геометрических параметров.)");
        DrawGeometryPage(view, c, r);
        break;
    case 1:
        DrawSubtitle(view, c, "(Расчет физических параметров.)");
        DrawPhysicsPage(view, c, r);
        break;
    case 2:
        DrawSubtitle(view, c, "(Приближенная оценка теплового режима.)");
        DrawApproximatePage(view, c, r);
        break;
    default:
        break;
    }
}

} // namespace qor

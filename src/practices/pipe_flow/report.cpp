/*
 * Draws the practice 4 report from top to bottom. A cursor's y is advanced by line steps and by
 * the heights of the pictures drawn. After the heading, the inputs and the range count come the
 * velocity, the mean temperature, the medium's property row, Re and the regime chooser. Then the
 * page of exactly one regime is drawn. Range warnings follow the steps they belong to, by the same
 * step numbers the range table declares.
 */
#include "document/CQORDoc.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {

constexpr int kCelsius = 236;
constexpr int kHeatTransferUnit = 302;
constexpr int kLaminarLengthTable = 194;
constexpr int kTransitionalKTable = 224;
constexpr int kTurbulentLengthTable = 349;

void DrawHeatTransferUnit(ReportView& view, ReportCursor& c)
{
    // Places the unit 100 px right of the last formula image and 30 px above the cursor, beside
    // the value line just drawn.
    DrawUnit(view, c, kHeatTransferUnit, view.FormulaX + view.LastImageWidth + 100, c.y - 30);
}

void DrawVelocity(ReportView& view, ReportCursor& c, const PipeFlowInput& in, const PipeFlowResults& r)
{
    // Any mode other than kFlowGiven skips steps 1 and 2 with a note. Step 2's warnings, such as
    // Mach, are still drawn.
    if (in.FlowMode != kFlowGiven) {
        DrawTextAt(c, view.Colours.CommentColour, view.StepX, c.y, "1,2) Если известна скорость, то 1 и 2 формулы пропускаются");
        c.y += c.lineStep;
        DrawRangeWarnings(view, c, 2);
        c.y += c.lineStep;
        return;
    }
    DrawCaptionAndValue(view, c, "1) Перевести расход жидкости из л/ч в м3/сек", "RASX_GID.bmp", r.G_s);
    DrawCaptionAndValue(view, c, "2) Среднерасходная скорость", "SKOR.bmp", r.w);
    DrawUnitText(view, c, view.FormulaX + view.LastImageWidth + 90, c.y - 25, "м/сек");
    DrawRangeWarnings(view, c, 2);
}

// The mean row under the table heading whose columns stand above its values; x of each column.
// The headings' value row begins two pixels below y, under their dividing line.
void DrawMeanRow(ReportCursor& c, const PropertyRow& row, bool water)
{
    const int y = c.y + 2;
    c.surface.TextOut(20, y, FormatWhole(row.t));
    c.surface.TextOut(70, y, FormatNumber("%f", row.rho));
    c.surface.TextOut(170, y, FormatWhole(row.cp));
    c.surface.TextOut(250, y, FormatNumber("%f", row.lambda));
    c.surface.TextOut(340, y, FormatNumber("%E", row.nu));
    // The water table has a β column before Pr. The air table has none, so its Pr takes the 460
    // column and its β is drawn separately below.
    if (water) {
        c.surface.TextOut(460, y, FormatNumber("%E", row.beta));
        c.surface.TextOut(575, y, FormatNumber("%f", row.Pr));
    } else {
        c.surface.TextOut(460, y, FormatNumber("%f", row.Pr));
    }
}

void DrawMedium(ReportView& view, ReportCursor& c, const PipeFlowInput& in, const PipeFlowResults& r)
{
    const bool water = in.Medium == kMediumWaterText;
    DrawTextAt(c, view.Colours.CommentColour, 200, c.y, water ? "СРЕДА - ВОДА" : "СРЕДА - ВОЗДУХ");
    c.y += 2 * c.lineStep;
    DrawTextAt(c, kBlack, water ? 10 : 0, c.y, water ? "Физические параметры воды" : "Физические параметры воздуха");
    c.y += c.lineStep;
    DrawPictureAt(view, c, water ? "FP_VODA.bmp" : "FP_VOZDUX.bmp", 0);
    c.y += 2 * c.lineStep + 5;
    DrawMeanRow(c, r.MeanRow, water);
    if (!water) {
        c.y += 2 * c.lineStep;
        DrawCaptionAndValue(view, c, "Для газа", "beta_gaz.bmp", r.MeanRow.beta);
        c.y -= c.lineStep;
    }
    // Advances by the height of the last image drawn: the property table for water, or the gas β
    // picture for air.
    c.y += view.LastImageHeight;
}

void DrawLengthRatio(ReportView& view, ReportCursor& c, double ratio, double factor)
{
    const ColorRef comment = view.Colours.CommentColour;
    DrawTextAt(c, comment, view.StepX, c.y, "Отношение l/d ⇒ " + FormatNumber("%G", ratio));
    c.y += c.lineStep;
    DrawTextAt(c, comment, view.StepX, c.y, "Выбранное значение εl ⇒ " + FormatNumber("%G", factor));
    c.y += 2 * c.lineStep;
}

// The row Pr_с is read from, named by its temperature.
void DrawWallPrandtl(ReportView& view, ReportCursor& c, const PropertyRow& wall)
{
    DrawTextAt(c, view.Colours.CommentColour, view.StepX, c.y,
               "Prс при tс (строка " + FormatWhole(wall.t) + " °C) = " + FormatNumber("%f", wall.Pr));
    c.y += c.lineStep;
}

void DrawRegime(ReportView& view, ReportCursor& c, const char* text)
{
    DrawTextAt(c, view.Colours.CommentColour, view.FormulaX, c.y, text);
    c.y += 2 * c.lineStep;
}

void DrawLaminar(ReportView& view, ReportCursor& c, const PipeFlowInput& in, const PipeFlowResults& r)
{
    DrawRegime(view, c, "Выбран ламинарный режим");
    if (in.Medium == kMediumWaterText) {
        DrawCaptionAndValue(view, c, "6) Критерий Нуссельта (вода)", "NUF_VODA.bmp", r.Nu);
        // Only laminar water shows the wall Prandtl row; laminar air draws no wall row.
        DrawWallPrandtl(view, c, r.SecondRow);
    } else {
        DrawCaptionAndValue(view, c, "6) Критерий Нуссельта (воздух)", "NUF_VOZDUX.bmp", r.Nu);
    }
    DrawRangeWarnings(view, c, 6);
    c.y += c.lineStep;
    DrawCaptionAndValue(view, c, "7) Критерий Грасгофа", "GR.bmp", r.Gr);
    c.y += c.lineStep;
    DrawStepCaption(view, c, "8) Поправочный коэффициент на ограниченность трубы");
    c.y += c.lineStep;
    // The cursor moves down by the height DrawSchemeBitmap returns for the length table.
    c.y += view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(kLaminarLengthTable), c.surface, view.FormulaX, c.y).height;
    DrawLengthRatio(view, c, r.LengthRatio, r.EpsL);
    DrawStepCaption(view, c, "9) Коэффициент учитывающий поправку теплоотдачи в изогнутых трубах");
    // A bent pipe shows the bend factor's formula with its value. A straight pipe shows a fixed
    // picture instead, with no value.
    if (in.BentPipe) {
        DrawPictureWithValue(view, c, "ER_TUR.bmp", r.EpsR);
    } else {
        c.y += c.lineStep;
        DrawPictureAt(view, c, "ER_FIX.bmp", view.FormulaX);
    }
    c.y += view.LastImageHeight;
    DrawCaptionAndValue(view, c, "10) Коэффициент теплоотдачи", "KOIF_TEP_LAMPER.bmp", r.Alpha);
    DrawHeatTransferUnit(view, c);
    // The warnings belong to step kAlphaStep[kLaminar], the α step (10).
    DrawRangeWarnings(view, c, kAlphaStep[kLaminar]);
}

void DrawTransitional(ReportView& view, ReportCursor& c, const PipeFlowResults& r)
{
    DrawRegime(view, c, "Выбран переходной режим");
    DrawCaptionAndValue(view, c, "6) Критерий Нуссельта", "NUF_PER.bmp", r.Nu);
    DrawCaptionAndValue(view, c, "7) Безразмерный параметр М", "M_PER.bmp", r.M);
    DrawWallPrandtl(view, c, r.SecondRow);
    DrawStepCaption(view, c, "8) Безразмерный коэффициент K");
    c.y += c.lineStep;
    c.surface.SetTextColour(kBlack);
    // The cursor moves down by one line plus the height of the K table bitmap.
    c.y += c.lineStep + c.surface.DrawMonochromeBitmap(view.Pictures.ResourceBitmap(kTransitionalKTable), view.FormulaX, c.y).height;
    DrawCaptionAndValue(view, c, "9) Коэффициент теплоотдачи", "KOIF_TEP_LAMPER.bmp", r.Alpha);
    DrawHeatTransferUnit(view, c);
    DrawRangeWarnings(view, c, kAlphaStep[kTransitional]);
}

void DrawTurbulent(ReportView& view, ReportCursor& c, const PipeFlowInput& in, const PipeFlowResults& r)
{
    const bool water = in.Medium == kMediumWaterText;
    DrawRegime(view, c, "Выбран турбулентный режим");
    // The turbulent page gives α first, as step 6 from AlphaTurbulent. Z and the factors come
    // after it and get no range warnings.
    DrawCaptionAndValue(view, c, "6) Коэффициент теплоотдачи", "TEPOT_TUR.bmp", r.AlphaTurbulent);
    DrawHeatTransferUnit(view, c);
    DrawRangeWarnings(view, c, kAlphaStep[kTurbulent]);
    DrawCaptionAndValue(view, c, "7) Значение коэффициента Z", "Z_TUR.bmp", r.Z);
    c.surface.SetTextColour(view.Colours.FormulaColour);
    c.y += c.lineStep + c.surface.DrawMonochromeBitmap(view.Pictures.ResourceBitmap(kTurbulentLengthTable), 0, c.y).height;
    DrawLengthRatio(view, c, r.LengthRatio, r.EpsL);
    DrawTextAt(c, view.Colours.CommentColour, view.StepX, c.y,
               std::string("8) Поправка на неизотермичность потока ") + (water ? "(для воды)" : "(для газа)"));
    c.y += c.lineStep;
    if (water)
        DrawPictureAt(view, c, "ET_VODA.bmp", view.FormulaX);
    else
        DrawPictureWithValue(view, c, "ET_VOZDUX.bmp", r.EpsT, 0);
    c.y += 2 * c.lineStep;
    DrawStepCaption(view, c, "9) Коэффициент учитывающий поправку теплоотдачи в изогнутых трубах");
    if (in.BentPipe) {
        DrawPictureWithValue(view, c, "ER_TUR.bmp", r.EpsR);
        c.y += c.lineStep;
    } else {
        c.y += c.lineStep;
        DrawPictureAt(view, c, "ER_FIX.bmp", view.FormulaX);
    }
}

} // namespace

// The cursor is taken by value and passed by reference to each helper, so every section starts
// where the previous one ended.
void ReportPipeFlow(ReportView& view, ReportCursor c)
{
    const PipeFlowInput& in = view.Doc.In<PipeFlowInput>();
    const PipeFlowResults& r = view.Results.Of<PipeFlowResults>();
    DrawTextAt(c, view.Colours.HeadingColour, 100, c.y, "ТЕПЛООТДАЧА ПРИ ДВИЖЕНИИ ЖИДКОСТИ В ТРУБАХ");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
    DrawVelocity(view, c, in, r);
    DrawStepCaption(view, c, "3) Средняя арифметическая температура (для поиска табличного значения)");
    DrawPictureWithValue(view, c, "TM.bmp", r.DeterminingTemperature);
    DrawUnit(view, c, kCelsius, view.LastImageWidth + 90, c.y - 25);
    DrawRangeWarnings(view, c, 3);
    c.y += c.lineStep;
    DrawMedium(view, c, in, r);
    DrawCaptionAndValue(view, c, "4) Критерий Рейнольдса", "REF.bmp", r.Re);
    DrawStepCaption(view, c, "5) Условия выбора режима теплоотдачи");
    c.y += c.lineStep;
    DrawPictureAt(view, c, "DVIG_GID.bmp", view.FormulaX);
    c.y += view.LastImageHeight;
    // Any regime other than laminar or transitional draws the turbulent page.
    if (r.FlowRegime == kLaminar)
        DrawLaminar(view, c, in, r);
    else if (r.FlowRegime == kTransitional)
        DrawTransitional(view, c, r);
    else
        DrawTurbulent(view, c, in, r);
}

} // namespace qor

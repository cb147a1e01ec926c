/*
 * Draws the practice's report page: a heading, the input and range notices, the law-choice step,
 * then the steps of the chosen medium. Each helper moves the shared ReportCursor's y down past
 * what it drew, so the order of calls fixes the layout. Water and air share one routine and differ
 * only by a Branch of texts, pictures, step numbers, offsets and computed values. Air has an extra
 * step for β, which moves its later step numbers up by one.
 */
#include "document/CQORDoc.h"
#include "practices/flat_surface/flat_surface.h"
#include "report/law_condition.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/property_row_values.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {

// Bitmap ids of the unit pictures that DrawUnit takes.
constexpr int kCelsius = 236;
constexpr int kHeatTransferUnit = 302;
constexpr int kSquareMetre = 232;

// What differs between the water and the air part of the page.
struct Branch {
    const char* title;
    const char* tableCaption;
    const char* tablePicture;
    bool betaColumn;   // water rows show β; for air it is a step of its own
    int firstLawStep;  // the number of the step "Коэф-т учитывающий..."
    int unitShift;     // gap between a formula picture and its unit bitmap
    // Held by reference, so a Branch must not outlive the results it was built from.
    const PropertyRow& row;
    // The coefficient is A under the 1/4 law and B under the 1/3 law, as the caller picks.
    double coefficient, alpha, power;
};

// For example, Numbered(3, "x") gives "3) x".
std::string Numbered(int step, const char* text)
{
    return std::to_string(step) + ") " + text;
}

// The law the page goes on with, and why.
const char* LawTaken(int orientation, const FlatSurfaceResults& r)
{
    // Heated from below, the page takes the 1/4 law whatever Δt is, as ComputeFlatSurface does.
    if (orientation == kHorizontalFacingDown)
        return "Нагретой стороной вниз слой остается ламинарным: теплообмен подчиняется закону - 1/4.";
    // When LawConditionKnown rejects Δt and the threshold, the page shows kLawUnknown instead of a
    // law.
    if (!LawConditionKnown(r.DeltaT, r.LawThreshold))
        return kLawUnknown;
    return r.QuarterLaw ? "По полученным результатам - теплообмен подчиняется закону - 1/4."
                      : "По полученным результатам - теплообмен подчиняется закону - 1/3.";
}

void DrawLawChoice(ReportView& view, ReportCursor& c, const FlatSurfaceInput& in, const FlatSurfaceResults& r)
{
    DrawStepCaption(view, c, "1) Условие выбора закона теплообмена");
    c.y += 2 * c.lineStep;
    // The two values sit at fixed offsets over the condition picture, so their positions depend on
    // how that picture is drawn.
    DrawPictureAt(view, c, "USL_TEPOB.bmp", 150);
    DrawValueAt(view, c, 122, c.y + 17, FormatNumber("%G", r.DeltaT));
    DrawValueAt(view, c, 312, c.y + 17, FormatNumber("%G", r.LawThreshold));
    c.y += view.LastImageHeight;

    const ColorRef comment = view.Colours.CommentColour;
    c.y += c.lineStep;
    DrawTextAt(c, comment, 10, c.y, "Если условие выполняется то теплообмен подчиняется закону 1/4 степени.");
    c.y += c.lineStep;
    DrawTextAt(c, comment, 10, c.y, "В противном случае имеет место теплообмен по закону 1/3 степени.");
    c.y += c.lineStep + 5;
    DrawTextAt(c, comment, 10, c.y, LawTaken(in.Orientation, r));
    c.y += 2 * c.lineStep;
}

void DrawDeterminingTemperature(ReportView& view, ReportCursor& c, const FlatSurfaceResults& r)
{
    DrawStepCaption(view, c, "2) Средняя арифметическая температура (для поиска табличного значения)");
    DrawPictureWithValue(view, c, "TM.bmp", r.DeterminingTemperature);
    DrawUnit(view, c, kCelsius, view.LastImageWidth + 90, c.y - 25);
    // Shows the warnings of step 2, the determining-temperature ranges of FlatSurfaceRanges.
    DrawRangeWarnings(view, c, 2);
    c.y += c.lineStep;
    DrawStepCaption(view, c, "Если данная температура не будет найдена, то подставится максимально близкое значение");
    c.y += 2 * c.lineStep;
}

// The row used, under the heading picture whose columns stand above the values.
void DrawPropertyRow(ReportView& view, ReportCursor& c, const Branch& b)
{
    DrawTextAt(c, kBlack, 0, c.y, b.tableCaption);
    c.y += c.lineStep;
    DrawPictureAt(view, c, b.tablePicture, 0);
    // Values are drawn 39 units below the top of the heading picture, so they sit under its column
    // titles.
    DrawPropertyRowValues(c, b.row, c.y + 39, b.betaColumn);
    c.y += view.LastImageHeight + c.lineStep;
}

const char* OrientationCaption(int orientation, bool quarterLaw, bool water)
{
    if (orientation == kHorizontalFacingUp)
        return "Для горизонтальной поверхности, обращенной нагретой стороной вверх";
    if (orientation == kHorizontalFacingDown)
        return "Для горизонтальной поверхности, обращенной нагретой стороной вниз";
    // A vertical plate in water under the 1/4 law gets the shorter caption. Every other vertical
    // case gets the longer one.
    return quarterLaw && water ? "Для вертикальной поверхности" : "Для вертикально ориентированной поверхности";
}

const char* AlphaPicture(int orientation, bool quarterLaw)
{
    static const char* const quarter[] = {"AK_14_VERT.bmp", "AK_14_GORIZ_V.bmp", "AK_14_GORIZ_N.bmp"};
    static const char* const third[] = {"AK_13_VERT.bmp", "AK_13_GORIZ_V.bmp", "AK_13_GORIZ_N.bmp"};
    // Index 0 also covers any orientation outside the three, so the arrays are read only at 0, 1
    // or 2.
    const int index = orientation == kHorizontalFacingUp ? 1 : orientation == kHorizontalFacingDown ? 2 : 0;
    return quarterLaw ? quarter[index] : third[index];
}

void DrawHeatTransfer(ReportView& view, ReportCursor& c, const FlatSurfaceInput& in, const FlatSurfaceResults& r,
                      const Branch& b)
{
    const bool quarterLaw = r.QuarterLaw;
    // betaColumn is true only for the water branch, so it also serves as the medium flag.
    const bool water = b.betaColumn;
    DrawStepCaption(view, c, Numbered(b.firstLawStep, "Коэф-т учитывающий физические свойства среды"));
    DrawPictureWithValue(view, c, quarterLaw ? "KOIF_A2.bmp" : "KOIF_A3.bmp", b.coefficient, 2);

    const std::string caption = Numbered(b.firstLawStep + 1, OrientationCaption(in.Orientation, quarterLaw, water));
    // Under the 1/4 law, a full step line is followed by the determining size, such as "h- высота
    // поверхности = 0.5 м" for the example's 500 mm vertical plate. Under the 1/3 law, α does not
    // use the size, so only the caption is drawn, 5 units lower for a vertical plate.
    if (quarterLaw) {
        DrawStepCaption(view, c, caption);
        c.y += c.lineStep;
        const std::string size =
            (in.Orientation == kVertical ? "h- высота поверхности = " : "L- наименьшая сторона поверхности = ") +
            FormatNumber("%g", r.Size) + " м";
        DrawTextAt(c, view.Colours.CommentColour, view.FormulaX, c.y, size);
    } else {
        const int shift = in.Orientation == kHorizontalFacingUp || in.Orientation == kHorizontalFacingDown ? 0 : 5;
        DrawTextAt(c, view.Colours.CommentColour, view.StepX, c.y + shift, caption);
    }
    DrawPictureWithValue(view, c, AlphaPicture(in.Orientation, quarterLaw), b.alpha, 2);
    // The unit sits to the right of the α picture, 35 units up for the 1/4-law picture and 25
    // units up for the 1/3-law one.
    DrawUnit(view, c, kHeatTransferUnit, view.FormulaX + view.LastImageWidth + b.unitShift,
             c.y - (quarterLaw ? 35 : 25));
    // Shows the α step's warnings: step 4 for water and step 5 for air, as FlatSurfaceRanges
    // numbers them.
    DrawRangeWarnings(view, c, b.firstLawStep + 1);
}

void DrawAreaAndPower(ReportView& view, ReportCursor& c, const FlatSurfaceResults& r, const Branch& b)
{
    c.y += c.lineStep;
    DrawStepCaption(view, c, Numbered(b.firstLawStep + 2, "Площадь поверхности"));
    DrawPictureWithValue(view, c, "S_HL.bmp", r.S, 2);
    DrawUnit(view, c, kSquareMetre, view.FormulaX + view.LastImageWidth + 70, c.y - view.LastImageHeight);
    c.y += c.lineStep;
    DrawStepCaption(view, c, Numbered(b.firstLawStep + 3, "Мощность рассеивания"));
    DrawPictureWithValue(view, c, "P_NUT.bmp", b.power, 2);
    // The air page places the unit after the 122-unit-wide power formula of the old layout.
    const int wattX = b.betaColumn ? view.FormulaX + view.LastImageWidth + 110 : 242;
    DrawUnitText(view, c, wattX, c.y - 20, "Вт");
}

void DrawBranch(ReportView& view, ReportCursor& c, const FlatSurfaceInput& in, const FlatSurfaceResults& r,
                const Branch& b)
{
    DrawTextAt(c, view.Colours.CommentColour, 200, c.y, b.title);
    c.y += 2 * c.lineStep;
    DrawDeterminingTemperature(view, c, r);
    DrawPropertyRow(view, c, b);
    // Only air draws step 3, β of a gas from the property row; water shows β as a table column
    // instead.
    if (!b.betaColumn) {
        DrawStepCaption(view, c, "3) Для газа");
        DrawPictureWithValue(view, c, "beta_gaz.bmp", b.row.beta);
        c.y += c.lineStep;
    }
    DrawHeatTransfer(view, c, in, r, b);
    DrawAreaAndPower(view, c, r, b);
}

} // namespace

void ReportFlatSurface(ReportView& view, ReportCursor c)
{
    const FlatSurfaceInput& in = view.Doc.In<FlatSurfaceInput>();
    const FlatSurfaceResults& r = view.Results.Of<FlatSurfaceResults>();
    // Chooses A or B for the branch. Keep sets only the one of the law taken, and the other may
    // hold a value from an earlier run.
    const bool quarterLaw = r.QuarterLaw;

    DrawTextAt(c, view.Colours.HeadingColour, 200, c.y, "ТЕПЛООТДАЧА ПЛОСКОЙ ПОВЕРХНОСТИ.");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
    DrawLawChoice(view, c, in, r);
    // Only the chosen medium's branch is drawn. Medium text that matches neither draws nothing
    // after the law choice.
    if (in.Medium == kMediumWaterText)
        DrawBranch(view, c, in, r,
                   {"СРЕДА - ВОДА", "Физические параметры воды", "FP_VODA.bmp", true, 3, 90, r.WaterRow,
                    quarterLaw ? r.Aw : r.Bw, r.AlphaW, r.Pw});
    if (in.Medium == kMediumAirText) {
        // Air alone gets extra space above its title.
        c.y += 2 * c.lineStep;
        DrawBranch(view, c, in, r,
                   {"СРЕДА - ВОЗДУХ", "Физические параметры воздуха", "FP_VOZDUX.bmp", false, 4, 70, r.AirRow,
                    quarterLaw ? r.Aa : r.Ba, r.AlphaA, r.Pa});
    }
}

} // namespace qor

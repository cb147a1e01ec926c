/*
 * Draws the report parts the two sealed-case calculations share: the heading with the inputs and
 * the range count, captioned steps of a scheme picture with its value, the four area steps, the
 * radiation function and the three convection steps. The heading returns how far it moved the
 * cursor past its two title lines.
 */
#include "practices/sealed_case/sealed_case_report.h"

#include "report/number_format.h"
#include "report/input_notice.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {
constexpr int kRadiationFunctionBitmap = 202;
}

int DrawSealedCaseHeading(ReportView& view, ReportCursor& c, const char* method)
{
    DrawTextAt(c, view.Colours.HeadingColour, 50, c.y,
               "РАСЧЕТ ТЕМПЕРАТУРЫ ГЕРМЕТИЧНОГО КОРПУСА, РАЗМЕЩЕННОГО В НЕОГРАНИЧЕННОЙ СРЕДЕ.");
    c.y += c.lineStep;
    DrawTextAt(c, view.Colours.HeadingColour, 200, c.y, method);
    c.y += 2 * c.lineStep;
    // Measured after the titles, so the returned height covers only the inputs and the range
    // count.
    const int titled = c.y;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
    return c.y - titled;
}

void DrawValueStep(ReportView& view, ReportCursor& c, StepColumn column, const std::string& caption, int bitmap,
                   double value)
{
    DrawTextAt(c, view.Colours.CommentColour, column.captionX, c.y, caption);
    c.y += c.lineStep;
    DrawSchemeWithValue(view, c, bitmap, value, column.pictureX);
}

void DrawUnitAfterPicture(ReportView& view, ReportCursor& c, int unit, int rise)
{
    // The unit is placed 100 to the right of the last picture and rise above the cursor; the area
    // steps use a rise of 20.
    DrawUnit(view, c, unit, view.FormulaX + view.LastImageWidth + 100, c.y - rise);
}

void DrawSurfaceSteps(ReportView& view, ReportCursor& c, int firstStep, const CaseSurfaces& s)
{
    const struct {
        const char* caption;
        int bitmap;
        double value;
    } steps[] = {
        {") Площадь боковой поверхности корпуса", 247, s.side},
        {") Площадь верхней поверхности корпуса", 267, s.top},
        {") Площадь нижней поверхности корпуса (дно)", 250, s.bottom},
        {") Суммарная площадь поверхности корпуса", 256, s.total},
    };
    // Steps are numbered from firstStep, so a firstStep of 3 gives captions 3) to 6).
    int number = firstStep;
    for (const auto& step : steps) {
        DrawValueStep(view, c, {view.StepX, view.FormulaX}, std::to_string(number++) + step.caption, step.bitmap,
                      step.value);
        DrawUnitAfterPicture(view, c, kSquareMetreUnit, 20);
    }
}

void DrawRadiationFunction(ReportView& view, ReportCursor& c, double F)
{
    // The value goes at the picture's right edge, 40 below its top; the cursor then moves down by
    // the picture's height.
    DrawSchemeAt(view, c, kRadiationFunctionBitmap, view.FormulaX);
    DrawValueAt(view, c, view.FormulaX + view.LastImageWidth, c.y + 40, FormatNumber("%f", F));
    c.y += view.LastImageHeight;
}

void DrawConvectionSteps(ReportView& view, ReportCursor& c, const ConvectionStep (&steps)[3],
                         const CaseHeatTransfer& heat)
{
    // Values match steps by index: side, then top, then bottom.
    const double values[] = {heat.AlphaSide, heat.AlphaTop, heat.AlphaBottom};
    for (int i = 0; i < 3; ++i) {
        const ConvectionStep& step = steps[i];
        DrawValueStep(view, c, {view.StepX, view.FormulaX}, step.caption,
                      heat.QuarterLaw ? step.quarterLawBitmap : step.thirdLawBitmap, values[i]);
        // The unit rises 40 above the cursor under the 1/4-power law and 20 under the 1/3 law,
        // following the picture each law draws.
        DrawUnitAfterPicture(view, c, kHeatTransferUnit, heat.QuarterLaw ? 40 : 20);
        // Range warnings follow only the side step, whose Gr·Pr the declared convection ranges
        // test.
        if (i == 0)
            DrawRangeWarnings(view, c, kSideConvectionStep);
    }
}

} // namespace qor

#include "document/CQORDoc.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/picture.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {

constexpr int kStarBitmap = 396;
constexpr int kTriangleBitmap = 397;

void KeepSize(ReportView& view, PictureSize size)
{
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
}

// The given network on the left, "->" and the other network on the right.
void DrawNetworks(ReportView& view, ReportCursor& c, int kind)
{
    const Picture& star = view.Pictures.ResourceBitmap(kStarBitmap);
    const Picture& triangle = view.Pictures.ResourceBitmap(kTriangleBitmap);
    if (kind == 0) {
        KeepSize(view, view.DrawSchemeBitmap(star, c.surface, view.FormulaX, c.y));
        view.MarkY = view.LastImageHeight;
        c.surface.TextOut(view.StepX + view.LastImageWidth + 20, c.y + view.LastImageHeight / 2, "->");
        KeepSize(view, view.DrawSchemeBitmap(triangle, c.surface, view.FormulaX + view.LastImageWidth + 50,
                                             c.y + view.LastImageHeight / 3));
    } else {
        KeepSize(view, view.DrawSchemeBitmap(triangle, c.surface, view.FormulaX, c.y + 35));
        c.surface.TextOut(view.StepX + view.LastImageWidth + 20, c.y + view.LastImageHeight / 2, "->");
        KeepSize(view, view.DrawSchemeBitmap(star, c.surface, view.FormulaX + view.LastImageWidth + 50, c.y));
        view.MarkY = view.LastImageHeight;
    }
    c.y += view.MarkY + c.lineStep;
}

} // namespace

void ReportResistanceConversion(ReportView& view, ReportCursor c)
{
    const int kind = view.Doc.ResistanceConversion.ConversionKind;
    const ResistanceConversionResults& r = view.Results.ResistanceConversion;

    c.surface.SetTextColour(view.Colours.HeadingColour);
    c.surface.TextOut(200, c.y, "ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ");
    c.y += 2 * c.lineStep;
    c.surface.SetTextColour(view.Colours.CommentColour);
    c.surface.TextOut(250, c.y, kind == 0 ? "ЗВЕЗДА -> ТРЕУГОЛЬНИК" : "ТРЕУГОЛЬНИК -> ЗВЕЗДА");
    c.y += 2 * c.lineStep;
    DrawStepCaption(view, c, "1) Вид преобразования");
    c.y += c.lineStep;
    DrawNetworks(view, c, kind);

    DrawStepCaption(view, c, "2) Расчет сопротивлений");
    if (kind == 0) {
        DrawPictureWithValue(view, c, "D_12.bmp", r.ProductSum);
        c.y += c.lineStep;
        DrawStepCaption(view, c, "3) Параметры эквивалентного треугольника");
        DrawPictureWithValue(view, c, "R12.bmp", r.EqR12);
        DrawPictureWithValue(view, c, "R23.bmp", r.EqR23);
        DrawPictureWithValue(view, c, "R31.bmp", r.EqR31);
    } else {
        DrawPictureWithValue(view, c, "A_12.bmp", r.ResistanceSum);
        c.y += c.lineStep;
        DrawStepCaption(view, c, "3) Параметры эквивалентной звезды");
        DrawPictureWithValue(view, c, "R1.bmp", r.EqR1);
        DrawPictureWithValue(view, c, "R2.bmp", r.EqR2);
        DrawPictureWithValue(view, c, "R3.bmp", r.EqR3);
    }
}

} // namespace qor

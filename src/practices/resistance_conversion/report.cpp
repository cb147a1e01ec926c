/*
 * Draws the practice 12 report: the heading, the inputs, the direction, the two networks, then the
 * sum and the three equivalents of the network converted to. The direction comes from the stored
 * kind, and any kind but 0 is drawn as triangle to star. The figures come from the results held
 * for that direction.
 */
#include "document/CQORDoc.h"
#include "practices/resistance_conversion/resistance_conversion.h"
#include "report/input_notice.h"
#include "report/picture.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <array>
#include <utility>

namespace qor {

namespace {

constexpr int kStarBitmap = 396;
constexpr int kTriangleBitmap = 397;

// Records the size of the picture just drawn. Later positions, such as the arrow and the second
// picture, are built from LastImageWidth and LastImageHeight.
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
    // Kind 0 draws the star at the cursor and the triangle lowered by a third of the star's
    // height. Otherwise the triangle is lowered by 35 and the star sits at the cursor.
    if (kind == 0) {
        KeepSize(view, view.DrawSchemeBitmap(star, c.surface, view.FormulaX, c.y));
        // MarkY gets the star's height in both branches, so the cursor moves down by the star
        // picture's height plus one line step.
        view.MarkY = view.LastImageHeight;
        c.surface.TextOut(view.StepX + view.LastImageWidth + 20, c.y + view.LastImageHeight / 2, "→");
        KeepSize(view, view.DrawSchemeBitmap(triangle, c.surface, view.FormulaX + view.LastImageWidth + 50,
                                             c.y + view.LastImageHeight / 3));
    } else {
        KeepSize(view, view.DrawSchemeBitmap(triangle, c.surface, view.FormulaX, c.y + 35));
        c.surface.TextOut(view.StepX + view.LastImageWidth + 20, c.y + view.LastImageHeight / 2, "→");
        KeepSize(view, view.DrawSchemeBitmap(star, c.surface, view.FormulaX + view.LastImageWidth + 50, c.y));
        view.MarkY = view.LastImageHeight;
    }
    c.y += view.MarkY + c.lineStep;
}

} // namespace

void ReportResistanceConversion(ReportView& view, ReportCursor c)
{
    const int kind = view.Doc.In<ResistanceConversionInput>().ConversionKind;
    const ResistanceConversionResults& r = view.Results.Of<ResistanceConversionResults>();

    DrawTextAt(c, view.Colours.HeadingColour, 200, c.y, "ПРЕОБРАЗОВАНИЕ ТЕПЛОВЫХ СОПРОТИВЛЕНИЙ");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawTextAt(c, view.Colours.CommentColour, 250, c.y, kind == 0 ? "ЗВЕЗДА → ТРЕУГОЛЬНИК" : "ТРЕУГОЛЬНИК → ЗВЕЗДА");
    c.y += 2 * c.lineStep;
    DrawStepCaption(view, c, "1) Вид преобразования");
    c.y += c.lineStep;
    DrawNetworks(view, c, kind);

    // The sum, then the three equivalent resistances of the other network.
    const bool toTriangle = kind == 0;
    // Star to triangle shows ProductSum with EqR12, EqR23 and EqR31; triangle to star shows
    // ResistanceSum with EqR1, EqR2 and EqR3.
    const auto [sumPicture, sum] =
        toTriangle ? std::pair{"D_12.bmp", r.ProductSum} : std::pair{"A_12.bmp", r.ResistanceSum};
    const std::array<std::pair<const char*, double>, 3> equivalents =
        toTriangle ? std::array{std::pair{"R12.bmp", r.EqR12}, std::pair{"R23.bmp", r.EqR23}, std::pair{"R31.bmp", r.EqR31}}
                   : std::array{std::pair{"R1.bmp", r.EqR1}, std::pair{"R2.bmp", r.EqR2}, std::pair{"R3.bmp", r.EqR3}};
    DrawStepCaption(view, c, "2) Расчет сопротивлений");
    DrawPictureWithValue(view, c, sumPicture, sum);
    c.y += c.lineStep;
    DrawStepCaption(view, c, toTriangle ? "3) Параметры эквивалентного треугольника" : "3) Параметры эквивалентной звезды");
    for (const auto& [picture, value] : equivalents)
        DrawPictureWithValue(view, c, picture, value);
}

} // namespace qor

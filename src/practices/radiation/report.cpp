/*
 * Draws the Practice 2 report onto a ReportView by moving a ReportCursor's y down the page.
 * ReportRadiation takes the document's RadiationInput and the computed RadiationResults, then
 * draws in order: the heading, the input and range notices, the temperature function, the steps of
 * the chosen case, the radiation coefficient and power, the areas when the sizes were diameters,
 * and finally the chosen materials. Each helper takes the cursor by reference and leaves y below
 * what it drew. Many positions come from LastImageWidth and LastImageHeight of the picture drawn
 * just before, so the order of picture and value calls fixes where values and units land.
 */
#include "document/CQORDoc.h"
#include "practices/radiation/radiation.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {

// The same unit id labels both f in step 1 and α in step 5.
constexpr int kHeatTransferUnit = 302;
constexpr int kSquareMetre = 232;

// Draws in the comment colour at the cursor's current y and does not move it; each caller advances
// y itself.
void Caption(ReportView& view, ReportCursor& c, int x, const char* text)
{
    DrawTextAt(c, view.Colours.CommentColour, x, c.y, text);
}

// Step 1: the picture and the value of f with its unit, then y moves below the picture.
void DrawTemperatureFunction(ReportView& view, ReportCursor& c, const RadiationResults& r)
{
    Caption(view, c, view.StepX, "1) Значение функции f(ti,tj)");
    c.y += c.lineStep;
    // The page was laid out with the picture at y 48 and these two at its height + 15; they
    // follow the picture when a line above moves it.
    const int top = c.y;
    DrawPictureAt(view, c, "FTITJ.bmp", view.FormulaX);
    // For example, top 120 and a 60 px picture give y = 120 − 48 + 60 + 15 = 147.
    const int y = top - 48 + view.LastImageHeight + 15;
    DrawValueAt(view, c, view.LastImageWidth + view.StepX + 10, y, FormatNumber("%G", r.f));
    DrawUnit(view, c, kHeatTransferUnit, view.LastImageWidth + 90, y);
    // The next step starts one line step below the picture's bottom.
    c.y += view.LastImageHeight + c.lineStep;
}

// Step 4 of a case: its reduced emissivity, with the value for two bodies.
void DrawEmissivity(ReportView& view, ReportCursor& c, const char* emissivity, const RadiationResults& r,
                    bool withEmissivityValue)
{
    // Both branches move y by one line step plus the picture's height. With the value, the line
    // step comes first, so the value sits 5 px above the new y, to the right of the picture.
    Caption(view, c, view.StepX, "4) Приведенная степень черноты системы тел");
    c.y += c.lineStep;
    DrawPictureAt(view, c, emissivity, view.FormulaX);
    if (!withEmissivityValue) {
        c.y += view.LastImageHeight + c.lineStep;
        return;
    }
    c.y += c.lineStep;
    DrawValueAt(view, c, view.FormulaX + view.LastImageWidth, c.y - 5, FormatNumber("%f", r.epsPr));
    c.y += view.LastImageHeight;
}

// A title, then a step with a picture that carries no number, one line step below it.
void DrawTitledPicture(ReportView& view, ReportCursor& c, int titleX, const char* title, const char* step,
                       const char* picture)
{
    // The title and the step caption sit two line steps apart. y is left at the picture's top, so
    // each caller adds the picture's height.
    Caption(view, c, titleX, title);
    c.y += 2 * c.lineStep;
    Caption(view, c, view.StepX, step);
    c.y += c.lineStep;
    DrawPictureAt(view, c, picture, view.FormulaX);
}

// Each case has its own title position and pictures. A case id that matches none of the three
// draws nothing here, so steps 2–4 drop out of the report.
void DrawCase(ReportView& view, ReportCursor& c, const RadiationInput& in, const RadiationResults& r)
{
    switch (in.RadiationCase) {
    case kIntoMedium:
        DrawTitledPicture(view, c, view.StepX, "ТЕПЛООБМЕН ИЗЛУЧЕНИЕМ ПОВЕРХНОСТИ 1 С ОКРУЖАЮЩЕЙ НЕОГРАНИЧЕННОЙ СРЕДОЙ",
                          "3) Угловые коэффициенты", "fi12_1.bmp");
        c.y += view.LastImageHeight + c.lineStep;
        DrawEmissivity(view, c, "ep1.bmp", r, false);
        break;
    case kParallelPlanes:
        DrawTitledPicture(view, c, 50, "ТЕПЛООБМЕН МЕЖДУ НЕОГРАНИЧЕННЫМИ ПЛОСКОПАРАЛЛЕЛЬНЫМИ ПЛОСКОСТЯМИ",
                          "3) Угловые коэффициенты", "fi12_2.bmp");
        c.y += view.LastImageHeight + c.lineStep;
        DrawEmissivity(view, c, "ep2.bmp", r, true);
        break;
    case kBodyInShell:
        DrawTitledPicture(view, c, 150, "ТЕПЛООБМЕН МЕЖДУ ТЕЛОМ И ЕГО ОБОЛОЧКОЙ", "2) Лучистый теплообмен между телами",
                          "RIS_1.bmp");
        c.y += view.LastImageHeight;
        DrawStepCaption(view, c, "3) Угловые коэффициенты");
        // Only the body-in-shell case shows a value of φ, followed by any warnings of range 3, the
        // φ ≤ 1 range that RadiationRanges declares.
        DrawPictureWithValue(view, c, "fi12_3.bmp", r.phi);
        DrawRangeWarnings(view, c, 3);
        c.y += c.lineStep;
        DrawEmissivity(view, c, "ep3.bmp", r, true);
        break;
    default:
        break;
    }
}

// Step 7 comes only from ReportRadiation's diameter branch. The second body's area is left out
// when the heat goes into the medium.
void DrawAreas(ReportView& view, ReportCursor& c, const RadiationInput& in, const RadiationResults& r)
{
    Caption(view, c, view.StepX, "7) Расчет площадей");
    c.y += 2 * c.lineStep;
    const auto body = [&](const char* label, double area) {
        Caption(view, c, view.StepX, label);
        DrawPictureWithValue(view, c, "S.bmp", area);
        // The unit is placed by the picture's width, 35 px above the y that DrawPictureWithValue
        // leaves.
        DrawUnit(view, c, kSquareMetre, view.FormulaX + view.LastImageWidth + 70, c.y - 35);
        c.y += c.lineStep;
    };
    body("   первое тело:", r.F1);
    if (in.RadiationCase != kIntoMedium)
        body("   второе тело:", r.F2);
}

// Both lines are always built, but the second material and the second body's index are shown only
// when there are two bodies.
void DrawMaterials(ReportView& view, ReportCursor& c, const RadiationInput& in)
{
    const ColorRef comment = view.Colours.CommentColour;
    const std::string first = in.name1 + ". Степень черноты тела - " + FormatNumber("%G", in.eps1);
    const std::string second = in.name2 + ". Степень черноты тела - " + FormatNumber("%G", in.eps2);
    const bool oneBody = in.RadiationCase == kIntoMedium;
    DrawTextAt(c, comment, 0, c.y, oneBody ? "Выбран материал:" : "Выбраны материалы:");
    c.y += 2 * c.lineStep;
    DrawTextAt(c, comment, 0, c.y, first);
    if (!oneBody) {
        c.y += c.lineStep;
        DrawTextAt(c, comment, 0, c.y, second);
    }
    c.y += 2 * c.lineStep;
    DrawTextAt(c, comment, 0, c.y, "Индекс i - первое тело");
    c.y += c.lineStep;
    DrawTextAt(c, comment, 0, c.y, oneBody ? "Индекс j - среда" : "Индекс j - второе тело");
}

} // namespace

// The cursor is taken by value, so the report moves only its own copy.
void ReportRadiation(ReportView& view, ReportCursor c)
{
    const RadiationInput& in = view.Doc.In<RadiationInput>();
    const RadiationResults& r = view.Results.Of<RadiationResults>();

    DrawTextAt(c, view.Colours.HeadingColour, 200, c.y, "ПЕРЕНОС ТЕПЛА ИЗЛУЧЕНИЕМ.");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
    DrawTemperatureFunction(view, c, r);
    DrawCase(view, c, in, r);

    c.y += c.lineStep;
    Caption(view, c, view.StepX, "5) Коэффициент теплообмена излучением (лучистый коэффициент теплообмена)");
    // Step 5 draws α with its unit 25 px above the new y and then skips the picture's height.
    DrawPictureWithValue(view, c, "alfa_ij.bmp", r.alpha, 2);
    DrawUnit(view, c, kHeatTransferUnit, view.FormulaX + view.LastImageWidth + 90, c.y - 25);
    c.y += view.LastImageHeight + c.lineStep;

    Caption(view, c, view.StepX, "6) Мощность передаваемая излучением");
    DrawPictureWithValue(view, c, "PIJ.bmp", r.Q, 2);
    // The old layout put the unit by the picture's height, not its width.
    DrawUnitText(view, c, view.FormulaX + view.LastImageHeight + 210, c.y - 20, "Вт");
    c.y += 2 * c.lineStep;

    // Areas are listed only when the sizes were entered as diameters.
    if (in.SizeMode == kDiameters)
        DrawAreas(view, c, in, r);
    DrawMaterials(view, c, in);
}

} // namespace qor

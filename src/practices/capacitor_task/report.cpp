/*
 * Draws the capacitor task's report page: a heading, the input notice, the chosen scheme, the
 * total capacitance, the 1 °C increments of both capacitors, and then the resulting coefficient.
 * The series case first adds the changed capacitances and the changed total. Every helper moves
 * the cursor's y down past what it drew, so the caller only chains them in page order.
 */
#include "document/CQORDoc.h"
#include "practices/capacitor_task/capacitor_task.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <algorithm>
#include <tuple>

namespace qor {

namespace {

constexpr int kParallelScheme = 183;
constexpr int kSeriesScheme = 184;
constexpr int kIncrements = 186;
constexpr int kCapacitancesAfter = 187;
constexpr int kTotalAfter = 185;
constexpr int kSeriesCoefficient = 289;
constexpr int kParallelCoefficient = 288;

// Every formula of the page is drawn 50 units in, its numbers 10 units right of it.
constexpr int kFormulaLeft = 50;
constexpr int kAfterArrow = 2; // from the "⇒" of a formula text to its number

// Draws the picture at the shared formula indent and returns its size, which its caller uses to
// place the values and to move y.
PictureSize DrawFormula(ReportView& view, ReportCursor& c, int bitmap, int y)
{
    return view.DrawSchemeBitmap(view.Pictures.ResourceBitmap(bitmap), c.surface, kFormulaLeft, y);
}

constexpr const char* kPicofarad = "пФ";
constexpr const char* kPerDegree = "10⁻⁶ 1/°C"; // the coefficient is printed in millionths
// The unit stays at a fixed offset from the value's left edge.
constexpr int kUnitAfter = 90;             // from a value to its unit, which moves clear of a longer value

void DrawValue(ReportView& view, ReportCursor& c, int x, int y, double value)
{
    DrawValueAt(view, c, x, y, FormatNumber("%f", value));
}

void DrawValueWithUnit(ReportView& view, ReportCursor& c, int x, int y, double value, const char* unit)
{
    DrawValue(view, c, x, y, value);
    DrawUnitText(view, c, x + kUnitAfter, y, unit);
}

void DrawComment(ReportView& view, ReportCursor& c, int x, int y, const std::string& text)
{
    DrawTextAt(c, view.Colours.CommentColour, x, y, text);
}

void DrawTotal(ReportView& view, ReportCursor& c, bool series, double total)
{
    DrawComment(view, c, 0, c.y, "2) Общая емкость");
    const int y = c.y + c.lineStep;
    // Picks the formula text, the least x for its value and the x of the unit, by connection.
    const auto [formula, valueX, unitX] =
        series ? std::tuple{"C=C₁·C₂/(C₁+C₂) ⇒", 160, 250} : std::tuple{"C=C₁+C₂ ⇒", 90, 180};
    DrawTextAt(c, view.Colours.FormulaColour, 15, y, formula);
    // The number follows "⇒" even where the formula comes out wider than its room.
    DrawValue(view, c, std::max(valueX, TextEnd(c, 15, formula) + kAfterArrow), y, total);
    DrawUnitText(view, c, unitX, y, kPicofarad);
}

void DrawIncrements(ReportView& view, ReportCursor& c, const CapacitorTaskResults& r)
{
    // The captions start three lines below y, which leaves a gap under the total's formula line.
    DrawComment(view, c, 0, c.y + 3 * c.lineStep, "3) Приращение емкости конденсаторов с учетом их ТКЕ");
    DrawComment(view, c, 15, c.y + 4 * c.lineStep, "при изменении окружающей температуры на 1 °C");
    const int y = c.y + 5 * c.lineStep;
    const PictureSize formulas = DrawFormula(view, c, kIncrements, y);
    // The offsets 5 and 28 put the two values beside the two rows of the increments picture.
    DrawValueWithUnit(view, c, formulas.width + 60, y + 5, r.dC1, kPicofarad);
    DrawValueWithUnit(view, c, formulas.width + 60, y + 28, r.dC2, kPicofarad);
    // The next section starts one line below the picture.
    c.y = y + formulas.height + c.lineStep;
}

// A caption, and one line step below it a formula with its value.
void DrawResult(ReportView& view, ReportCursor& c, const char* caption, int bitmap, int valueDown, double value,
                const char* unit)
{
    DrawComment(view, c, 0, c.y, caption);
    const PictureSize formula = DrawFormula(view, c, bitmap, c.y + c.lineStep);
    DrawValueWithUnit(view, c, formula.width + 60, c.y + c.lineStep + valueDown, value, unit);
    // Advances past the caption line, the picture and one blank line.
    c.y += c.lineStep + formula.height + c.lineStep;
}

void DrawSeriesSteps(ReportView& view, ReportCursor& c, const CapacitorTaskResults& r)
{
    DrawComment(view, c, 0, c.y, "4) С учетом ТКЕ емкость каждого конденсатора");
    DrawComment(view, c, 15, c.y + c.lineStep, "при изменении температуры на 1 °C примет значение");
    // The picture starts two lines down, under both caption lines, and the second value sits 20
    // units below the first.
    const int y = c.y + 2 * c.lineStep;
    const PictureSize after = DrawFormula(view, c, kCapacitancesAfter, y);
    DrawValueWithUnit(view, c, after.width + 60, y, r.C1p, kPicofarad);
    DrawValueWithUnit(view, c, after.width + 60, y + 20, r.C2p, kPicofarad);
    c.y = y + after.height + c.lineStep;
    DrawResult(view, c, "5) Результирующая емкость", kTotalAfter, 10, r.Cp, kPicofarad);
    DrawResult(view, c, "6) Результирующий ТКЕ", kSeriesCoefficient, 15, r.TKE, kPerDegree);
}

} // namespace

void ReportCapacitorTask(ReportView& view, ReportCursor c)
{
    const CapacitorTaskResults& r = view.Results.Of<CapacitorTaskResults>();
    // The same Connection test as the computation decides which results are drawn; the primed
    // values are reported only for a series connection.
    const bool series = view.Doc.In<CapacitorTaskInput>().Connection == kSeries;

    DrawTextAt(c, view.Colours.HeadingColour, 170, c.y, "ТЕМПЕРАТУРНЫЙ КОЭФФИЦИЕНТ ЕМКОСТИ (ТКЕ)");
    c.y += 2 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawComment(view, c, 0, c.y,
                std::string("1) Выбрана схема -") + (series ? " последовательное соединение." : " параллельное соединение."));
    c.y += c.lineStep;
    // Moves y past the scheme picture so that the total starts under it.
    c.y += DrawFormula(view, c, series ? kSeriesScheme : kParallelScheme, c.y).height;

    DrawTotal(view, c, series, r.C);
    DrawIncrements(view, c, r);
    if (series)
        DrawSeriesSteps(view, c, r);
    else
        DrawResult(view, c, "4) Результирующий ТКЕ", kParallelCoefficient, 15, r.TKE, kPerDegree);
}

} // namespace qor

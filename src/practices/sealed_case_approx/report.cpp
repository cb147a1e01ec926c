/*
 * Draws the report page for one approximation of practice 6. A left column runs steps 1 to 13:
 * surfaces, temperatures, the choice of convection law, the coefficients and the conductance. The
 * cursor then returns to the mark set under the heading, and a right column draws steps 14 to 18:
 * the balance temperature, any averaging, the range warnings, the convergence parameter with its
 * verdict, and how to go on. Every helper moves c.y below what it draws. Several place text by
 * view.LastImageWidth, so each must run directly after the picture it follows.
 */
#include "document/CQORDoc.h"
#include "practices/sealed_case/sealed_case_report.h"
#include "practices/sealed_case_approx/sealed_case_approx.h"
#include "report/law_condition.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

namespace qor {

namespace {

constexpr int kQuarterLawFactor = 161;
constexpr int kThirdLawFactor = 162;
constexpr int kLawCondition = 298;
constexpr int kClosingNote = 300;
constexpr int kClosingX = 404; // where the lines of the closing note start

void DrawTemperatureSteps(ReportView& view, ReportCursor& c, const SealedCaseApproxResults& r)
{
    const StepColumn left{view.StepX, view.FormulaX};
    DrawValueStep(view, c, left, "5) Температура корпуса в нулевом приближении", 283, r.tk0);
    DrawUnitAfterPicture(view, c, kCelsiusUnit, 20);
    DrawValueStep(view, c, left, "6) Температурный напор", 189, r.Heat.DeltaTk);
    DrawUnitAfterPicture(view, c, kCelsiusUnit, 20);
    // Step 7 shows the approximation in kelvin, so its value is tk + 273 and its unit is drawn as
    // text rather than as a unit picture.
    DrawValueStep(view, c, left, "7) Температура корпуса в i-ом приближении", 291, r.tk + 273);
    DrawUnitText(view, c, view.LastImageWidth + 110, c.y - 20, "К");
    DrawValueStep(view, c, left, "8) Лучистый коэффициент теплообмена", 175, r.Heat.AlphaR);
    DrawUnitAfterPicture(view, c, kHeatTransferUnit, 20);
    DrawRadiationFunction(view, c, r.Heat.F);
}

void DrawLawChoice(ReportView& view, ReportCursor& c, const CaseHeatTransfer& heat)
{
    DrawStepCaption(view, c, "9) Условие выбора закона конвективного теплообмена");
    // The condition picture is drawn 80 units in. ΔT is written at the left edge and the threshold
    // just past the picture's right edge, both 17 units below its top. Only then does y move below
    // the picture.
    c.y += c.lineStep;
    DrawSchemeAt(view, c, kLawCondition, 80);
    DrawValueAt(view, c, 0, c.y + 17, FormatNumber("%f", heat.DeltaTk));
    DrawValueAt(view, c, view.LastImageWidth + 80, c.y + 17, FormatNumber("%f", heat.LawThreshold));
    c.y += view.LastImageHeight;
    const ColorRef comment = view.Colours.CommentColour;
    DrawTextAt(c, comment, 0, c.y, "Если условие выполняется то теплообмен подчиняется закону 1/4 степени.");
    c.y += c.lineStep;
    DrawTextAt(c, comment, 0, c.y, "В противном случае имеет место теплообмен по закону 1/3 степени.");
    c.y += c.lineStep;
    const StepColumn left{view.StepX, view.FormulaX};
    // Under the quarter law the factor A2 is shown. Otherwise A3 is shown, captioned with the
    // third law only when LawConditionKnown says the comparison could be made, and with
    // kLawUnknown otherwise.
    if (heat.QuarterLaw)
        DrawValueStep(view, c, left, "Теплообмен подчиняется закону 1/4 степени.", kQuarterLawFactor, heat.A2);
    else
        DrawValueStep(view, c, left,
                      LawConditionKnown(heat.DeltaTk, heat.LawThreshold) ? "Теплообмен подчиняется закону 1/3 степени."
                                                                         : kLawUnknown,
                      kThirdLawFactor, heat.A3);
}

void DrawConvection(ReportView& view, ReportCursor& c, const SealedCaseApproxResults& r)
{
    // Each step pairs its quarter-law picture with its third-law one, so that DrawConvectionSteps
    // can show the picture of whichever law the heat results hold.
    static const ConvectionStep steps[3] = {
        {"10) Конвективный коэффициент теплообмена на боковой поверхности корпуса", 167, 166},
        {"11) Конвективный коэффициент теплообмена на верхней поверхности корпуса", 180, 179},
        {"12) Конвективный коэффициент теплообмена с поверхности дна корпуса", 172, 171},
    };
    DrawConvectionSteps(view, c, steps, r.Heat);
    DrawValueStep(view, c, {view.StepX, view.FormulaX}, "13) Проводимость корпус - среда", 262, r.Sigma);
    DrawUnitText(view, c, view.FormulaX + view.LastImageWidth + 100, c.y - 20, "Вт/К");
}

// The user's accuracy decides: converged once ε′ is within its upper end; nothing is decided
// while either is unknown.
std::string ConvergenceVerdict(const SealedCaseApproxInput& in, const SealedCaseApproxResults& r)
{
    const std::string accuracy =
        "[ε′] = " + FormatNumber("%G", in.AccuracyLow) + " – " + FormatNumber("%G", in.AccuracyHigh) + " °C";
    const std::string epsilon = "ε′ = " + FormatNumber("%.3G", r.Epsilon) + " °C";
    // With an upper accuracy of 2, ε′ = 1.5 gives convergence and ε′ = 3.2 asks to continue. Only
    // a NaN on either side fails both comparisons and reaches the last message.
    if (r.Epsilon <= r.Tolerance)
        return epsilon + " ≤ " + accuracy + ": сходимость достигнута.";
    return r.Epsilon > r.Tolerance ? epsilon + " > [ε′]: продолжите расчет." : epsilon + ": сходимость не определена.";
}

// Where the approximations stopped closing in, the next one is the mean of the last two on
// either side of the balance.
void DrawAveraging(ReportCursor& c, ColorRef colour, int x, const SealedCaseApproxResults& r)
{
    // Only an averaged approximation draws these two lines; otherwise the right column goes
    // straight on to the range warnings.
    if (!r.Averaged)
        return;
    DrawTextAt(c, colour, x, c.y, "приближение усреднено:");
    c.y += c.lineStep;
    // For example, tk 60 and OtherSide 50 are shown as tк = (60 + 50)/2 = 55 °C.
    DrawTextAt(c, colour, x + 10, c.y,
               "tк = (" + FormatNumber("%G", r.tk) + " + " + FormatNumber("%G", r.OtherSide) +
                   ")/2 = " + FormatNumber("%G", r.tNext) + " °C");
    c.y += c.lineStep;
}

// Step 18: how to go on, or, once the approximations have settled, that the calculation is
// finished with its temperature.
void DrawLastStep(ReportView& view, ReportCursor& c, const SealedCaseApproxResults& r)
{
    const SealedCaseApproxInput& in = view.Doc.In<SealedCaseApproxInput>();
    // The stage is passed only to fit the shared signature; SealedCaseApproxSettled ignores it and
    // compares ε′ with AccuracyHigh, the same value that r.Tolerance holds.
    const bool settled = SealedCaseApproxSettled(in, r, view.Doc.Stage);
    const std::string lines[] = {
        settled ? "18) Сходимость достигнута: расчет окончен." : "18) Для продолжения расчета нажмите кнопку",
        settled ? "Температура корпуса tк = " + FormatNumber("%G", r.tNext) + " °C." : "«Продолжить расчет».",
    };
    for (const std::string& line : lines) {
        // A settled answer is drawn in the answer colour and the prompt to continue in the comment
        // colour, both lines starting at kClosingX.
        DrawTextAt(c, settled ? view.Colours.AnswerColour : view.Colours.CommentColour, kClosingX, c.y, line);
        c.y += c.lineStep;
    }
}

// The right column: the next temperature, the convergence and how to go on.
void DrawConvergence(ReportView& view, ReportCursor& c, const SealedCaseApproxResults& r)
{
    // The right column uses fixed positions rather than the view's step positions, so it sits
    // beside the left column from MarkY downwards.
    const StepColumn right{400, 410};
    DrawValueStep(view, c, right, "14) Температура корпуса", 290, r.tBalance);
    DrawUnit(view, c, kCelsiusUnit, view.LastImageWidth + 500, c.y - 20);
    DrawAveraging(c, view.Colours.AnswerColour, right.captionX, r);
    // Range warnings for step 14 are drawn under the temperature they concern, indented to the
    // right column.
    DrawRangeWarnings(view, c, kCaseTemperatureStep, right.captionX);
    DrawValueStep(view, c, right, "15) Параметр сходимости", 191, r.Epsilon);
    DrawTextAt(c, view.Colours.CommentColour, right.captionX, c.y, "16) Проверка сходимости");
    c.y += c.lineStep;
    DrawSchemeAt(view, c, 192, right.pictureX);
    c.y += view.LastImageHeight;
    DrawTextAt(c, view.Colours.AnswerColour, right.captionX, c.y, ConvergenceVerdict(view.Doc.In<SealedCaseApproxInput>(), r));
    // Four extra units separate the verdict from the closing note.
    c.y += c.lineStep + 4;
    c.surface.SetTextColour(view.Colours.CommentColour);
    const Picture& closing = view.Pictures.ResourceBitmap(kClosingNote);
    c.surface.DrawMonochromeBitmap(closing, 400, c.y);
    c.y += closing.Height();
    DrawLastStep(view, c, r);
}

} // namespace

// The cursor is taken by value, so drawing this page does not move the caller's cursor.
void ReportSealedCaseApprox(ReportView& view, ReportCursor c)
{
    const SealedCaseApproxResults& r = view.Results.Of<SealedCaseApproxResults>();
    DrawSealedCaseHeading(view, c, "(МЕТОД ПОСЛЕДОВАТЕЛЬНЫХ ПРИБЛИЖЕНИЙ)");
    // The page counts from 1 at its foot; the approximations count from the zero one.
    DrawTextAt(c, view.Colours.CommentColour, 280, c.y, "Приближение i = " + FormatNumber("%d", view.Doc.Stage));
    // Two lines down, MarkY records the height at which both columns start.
    c.y += 2 * c.lineStep;
    view.MarkY = c.y;

    DrawSurfaceSteps(view, c, 1, r.Surfaces);
    DrawTemperatureSteps(view, c, r);
    DrawLawChoice(view, c, r.Heat);
    DrawConvection(view, c, r);

    // Going back to the mark starts step 14 level with step 1.
    c.y = view.MarkY;
    DrawConvergence(view, c, r);
}

} // namespace qor

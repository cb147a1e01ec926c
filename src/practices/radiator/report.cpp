/*
 * Draws the radiator practice's report page for the document's current stage. ReportRadiator draws
 * the title, any inputs outside their ranges and the range count, then switches on view.Doc.Stage
 * to one drawing function for each stage 0…7. Every function moves the cursor's y down as it draws
 * texts, Graf pictures, values and unit bitmaps; values and units are placed from
 * view.LastImageWidth and LastImageHeight, read after the picture is drawn. Stages 2 and 6 share
 * one page with a different αэф, as do stages 3 and 7, where the later one adds the β″ check.
 */
#include "document/CQORDoc.h"
#include "practices/radiator/beta_agreement.h"
#include "practices/radiator/profiles.h"
#include "practices/radiator/radiator.h"
#include "report/input_notice.h"
#include "report/number_format.h"
#include "report/picture.h"
#include "report/range_warnings.h"
#include "report/report_steps.h"
#include "report/report_view.h"

#include <initializer_list>
#include <string>

namespace qor {

namespace {

// Bitmap identifiers handed to DrawUnit through Unit; they are not numbers shown on the page.
constexpr int kCelsius = 236;
constexpr int kSquareMetre = 232;

// Texts at x, one per line; y ends below the last.
void Lines(ReportView& view, ReportCursor& c, int x, std::initializer_list<const char*> lines)
{
    // Each text moves y down one lineStep, so an empty list leaves y unchanged.
    for (const char* line : lines) {
        DrawTextAt(c, view.Colours.CommentColour, x, c.y, line);
        c.y += c.lineStep;
    }
}

// Unlike Warning, this does not move y; the caller advances it, which lets DrawSimilarity place
// several lines at offsets from one y.
void Comment(ReportView& view, ReportCursor& c, int x, int y, const std::string& text)
{
    DrawTextAt(c, view.Colours.CommentColour, x, y, text);
}

void Warning(ReportView& view, ReportCursor& c, const std::string& text)
{
    DrawTextAt(c, view.Colours.WarningColour, view.StepX, c.y, text);
    c.y += c.lineStep;
}

// One empty line, then the hint to continue.
void ContinueHint(ReportView& view, ReportCursor& c)
{
    c.y += c.lineStep;
    Comment(view, c, 10, c.y, "Нажмите 'Продолжить расчет'");
}

// A Graf picture at (FormulaX, y); returns its top, y stays.
int Formula(ReportView& view, ReportCursor& c, const char* picture)
{
    // The code that follows reads LastImageWidth and LastImageHeight as this picture's size, so
    // nothing may be drawn between this call and those reads.
    DrawPictureAt(view, c, picture, view.FormulaX);
    return c.y;
}

// The number of the picture just drawn, "%G", beside it.
void Value(ReportView& view, ReportCursor& c, int top, double value, int below = 5)
{
    // The value starts at the picture's right edge, `below` pixels under its top: 5 by default, 10
    // for the αэф picture.
    DrawValueAt(view, c, view.FormulaX + view.LastImageWidth, top + below, FormatNumber("%G", value));
}

void Unit(ReportView& view, ReportCursor& c, int top, int bitmap, int offset)
{
    // The unit bitmap sits `offset` pixels right of the picture's edge, past the value: 50 for tи
    // − tс, 70 for the others.
    DrawUnit(view, c, bitmap, view.FormulaX + view.LastImageWidth + offset, top);
}

// A picture with its value and unit bitmap; y ends one line below the picture.
void FormulaWithValue(ReportView& view, ReportCursor& c, const char* picture, double value, int unit, int offset)
{
    const int top = Formula(view, c, picture);
    Value(view, c, top, value);
    Unit(view, c, top, unit, offset);
    // Callers drawing a bare Formula move y themselves with the same LastImageHeight.
    c.y += view.LastImageHeight + c.lineStep;
}

void Title(ReportView& view, ReportCursor& c)
{
    DrawTextAt(c, view.Colours.HeadingColour, 50, c.y,
               "ПОДБОР РАДИАТОРА ДЛЯ ОХЛАЖДЕНИЯ ЭЛЕМЕНТА РЭА В УСЛОВИЯХ СВОБОДНОЙ КОНВЕКЦИИ");
    DrawTextAt(c, view.Colours.HeadingColour, 220, c.y + c.lineStep, "(МЕТОД ПОСЛЕДОВАТЕЛЬНЫХ ПРИБЛИЖЕНИЙ)");
    // The two heading lines plus one blank line.
    c.y += 3 * c.lineStep;
    DrawInputsOutside(view, c);
    DrawRangeCount(view, c);
}

// The overheat the base cannot have in free convection, under the step that found it: the
// calculation stopped when it was to go on.
void DrawOverheatRefused(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    // Each Warning takes its own line at StepX, so the refusal is two lines followed by one blank
    // line.
    Warning(view, c,
            "(ts − tс)′ = " + FormatNumber("%G", r.tsTc1) +
                " °C: в условиях свободной конвекции должно быть от 10 до 50 °C;");
    Warning(view, c, "расчет остановлен.");
    c.y += c.lineStep;
}

void DrawFirstOverheat(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    Comment(view, c, 0, c.y, "1) Температурное поле радиатора и элемента");
    c.y += c.lineStep;
    Formula(view, c, "Radiator_11.bmp");
    c.y += view.LastImageHeight;
    Lines(view, c, 10,
          {"tр - температура рабочей области элемента", "tк - температура корпуса элемента",
           "tи - температура в месте крепления элемента к радиатору", "ts - средняя температура основания радиатора"});
    c.y += c.lineStep;
    Comment(view, c, 0, c.y, "2) Температура tи в месте крепления элемента");
    c.y += c.lineStep;
    FormulaWithValue(view, c, "titc_11.bmp", r.tiTc, kCelsius, 50);
    Lines(view, c, 0,
          {"3) Безразмерная величина β, связывает среднюю",
           "   температуру ts основания радиатора и температуру tи", "   в месте крепления элемента к радиатору."});
    Formula(view, c, "beta_11.bmp");
    c.y += view.LastImageHeight;
    Comment(view, c, 0, c.y, "   В первом приближении β′ выбирается 1,2.");
    c.y += c.lineStep;
    FormulaWithValue(view, c, "tstc_11.bmp", r.tsTc1, kCelsius, 70);
    // With abandoned results, the refused overheat is drawn right under the (ts − tс)′ formula
    // that produced it.
    if (view.Results.Abandoned)
        DrawOverheatRefused(view, c, r);
    Lines(view, c, 0,
          {"4) Необходимо выбрать площадь основания радиатора",
           "   она не должна быть меньше площади контакта элемента с радиатором!",
           "   Площадь выбирается на основании размеров L1 и L2.", "   L1 лежит в пределах 40 - 80 мм",
           "   L2 лежит в пределах 40 - 125 мм", "   δ лежит в пределах 1 - 50 мм"});
    // An abandoned calculation ends with the stop warning in place of the continue hint.
    if (view.Results.Abandoned) {
        c.y += c.lineStep;
        Warning(view, c, "Расчет остановлен: введите новые исходные данные.");
        return;
    }
    ContinueHint(view, c);
}

void DrawBaseArea(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    Comment(view, c, 0, c.y, "1) В первом приближении площадь основания радиатора");
    c.y += c.lineStep;
    FormulaWithValue(view, c, "A_11.bmp", r.A, kSquareMetre, 70);
    Comment(view, c, 0, c.y, "2) Плотность теплового потока");
    c.y += c.lineStep;
    const int top = Formula(view, c, "q_11.bmp");
    Value(view, c, top, r.q);
    // q's unit is drawn by its own helper rather than a bitmap, at the same offset of 70 and 5
    // pixels below the top as its value.
    DrawWattsPerSquareMetre(view, c, view.FormulaX + view.LastImageWidth + 70, top + 5);
    c.y += view.LastImageHeight + c.lineStep;
    Lines(view, c, 0,
          {"3) На основании полученных результатов", "   А - площадь радиатора и q - плотность теплового потока",
           "   определяем возможный тип радиатора"});
    DrawRangeWarnings(view, c, 3);
    ContinueHint(view, c);
}

const char* RadiatorPictureFile(int type)
{
    // Any type other than ribbed or pin gets the plate picture, as SelectType also counts unknown
    // types as plate.
    return type == RibbedRadiator ? "RAD_REB.bmp" : type == PinRadiator ? "RAD_IS.bmp" : "RAD_PLAST.bmp";
}

const char* RadiatorTypeName(int type)
{
    return type == RibbedRadiator ? "ребристый" : type == PinRadiator ? "игольчато-штыревой" : "пластинчатый";
}

// "Во втором приближении", or the approximation's number after a further pass of β″.
std::string SecondApproximation(const RadiatorResults& r)
{
    // AskBeta increments betaPasses on every pass. At 1 the first β″ pass is the second
    // approximation; at 2 this gives "В приближении 3".
    return r.betaPasses > 1 ? "В приближении " + std::to_string(r.betaPasses + 1) : "Во втором приближении";
}

// The caption, the type's name after it, then the radiator picture read afresh for that type.
void DrawChosenRadiator(ReportView& view, ReportCursor& c, int type, const std::string& caption)
{
    Comment(view, c, 0, c.y, caption + RadiatorTypeName(type));
    // The file depends on the type, which stage 6 may change from stage 2's choice.
    const Picture& picture = view.Pictures.ReloadFormulaImage(RadiatorPictureFile(type));
    c.y += c.lineStep;
    const PictureSize size = view.DrawFormulaImage(picture, c.surface, view.FormulaX, c.y);
    // DrawFormulaImage only returns the size, so the width and height later code reads are stored
    // here by hand.
    view.LastImageWidth = size.width;
    view.LastImageHeight = size.height;
    c.y += size.height;
}

// A choice whose zone does not hold the point its chart marked, and where the point lies; false
// when the zone holds it.
bool ZoneWarning(ReportView& view, ReportCursor& c, const ZoneCheck& check, const std::string& choice,
                 const std::string& zone)
{
    // Returns true only when a warning line was drawn, so a caller can add spacing just in that
    // case.
    if (check.holds)
        return false;
    Warning(view, c,
            choice + " не соответствует графику: точка " +
                (check.found == kNoZone ? "не лежит ни в одной из его зон" : "лежит в зоне " + zone));
    return true;
}

// The zones of the type chart as its legend names them.
std::string TypeZoneName(int type)
{
    static const char* const kKinds[] = {"пластинчатые", "ребристые", "штыревые"};
    // Anything outside 0…2, kNoZone included, yields an empty name. For example, type 1 gives n =
    // "2" and the text "а2-б2 (ребристые)".
    if (type < PlateRadiator || type > PinRadiator)
        return {};
    const std::string n = std::to_string(type + 1);
    return "а" + n + "-б" + n + " (" + kKinds[type] + ")";
}

void DrawEffectiveAlpha(ReportView& view, ReportCursor& c, const RadiatorResults& r, double alpha)
{
    DrawChosenRadiator(view, c, r.Type, "1) Выбран радиатор ");
    // A blank line follows the warning only when one was drawn.
    if (ZoneWarning(view, c, r.typeZone, "Выбранный тип", TypeZoneName(r.typeZone.found)))
        c.y += c.lineStep;
    Comment(view, c, 0, c.y, "2) Коэффициент эффективной теплоотдачи");
    c.y += c.lineStep;
    Formula(view, c, "F_11.bmp");
    c.y += view.LastImageHeight;
    Comment(view, c, 0, c.y, "   отсюда находим αэф");
    c.y += c.lineStep;
    const int top = Formula(view, c, "A_AF_11.bmp");
    Value(view, c, top, alpha, 10);
    c.y += view.LastImageHeight + c.lineStep;
    Comment(view, c, 0, c.y, "3) Близкий профиль радиатора");
    c.y += c.lineStep;
    Lines(view, c, 10,
          {"По рассчитанному коэффициенту эффективной теплоотдачи αэф",
           "определяют наиболее близкий профиль оребрения радиатора"});
    DrawRangeWarnings(view, c, 3);
    ContinueHint(view, c);
}

void Dimension(ReportView& view, ReportCursor& c, const char* name, double metres)
{
    Comment(view, c, 10, c.y, name + FormatNumber("%G", metres) + " м");
    c.y += c.lineStep;
}

void DrawDimensions(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    Dimension(view, c, "L1 = ", r.L1);
    Dimension(view, c, "L2 = ", r.L2);
    Dimension(view, c, "δ = ", r.delta);
    // A plate radiator shows only the base sizes, with no profile dimensions.
    if (r.Type != RibbedRadiator && r.Type != PinRadiator)
        return;
    const ProfileDimensions p = RadiatorProfile(r.ProfileNumber);
    Dimension(view, c, "h1 = ", p.h1);
    // Computed from the profile's h1 and the chosen δ, both in metres. For example, h1 = 0.03 with
    // δ = 0.002 gives 0.028.
    Dimension(view, c, "h2 = h1 − δ ⇒ ", p.h1 - r.delta);
    if (r.Type == RibbedRadiator) {
        Dimension(view, c, "δ1 = ", p.fin);
        Dimension(view, c, "Sш = ", p.pitch1);
        return;
    }
    // Pin profiles take pitch1 for numbers up to 4 and pitch2 above that.
    Dimension(view, c, "Sш = ", r.ProfileNumber <= 4 ? p.pitch1 : p.pitch2);
    Dimension(view, c, "d = ", p.d);
}

// A β″ that its pass does not give back, with the β that it would, and what the continue
// command does about it.
void DrawBetaDisagreement(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    // Nothing is drawn when β″ agrees with the consistent value.
    if (BetaAgrees(r))
        return;
    const std::string consistent = FormatNumber("%G", ReadBeta(r.betaConsistent));
    Warning(view, c,
            "Значение β″ = " + FormatNumber("%G", r.beta2) + " расходится с согласованным β″ = " + consistent +
                " более чем на 5 %");
    Warning(view, c,
            AnotherBetaPass(r) ? "Нажмите 'Продолжить расчет' для следующего приближения с β″ = " + consistent
                               : "β″ не устанавливается: " + std::to_string(kRadiatorBetaPasses) +
                                     " приближений не дали согласованного значения");
    c.y += c.lineStep;
}

void DrawChosenProfile(ReportView& view, ReportCursor& c, const RadiatorResults& r, bool second)
{
    DrawChosenRadiator(view, c, r.Type,
                       "1) " + (second ? SecondApproximation(r) : std::string("В первом приближении")) +
                           " выбран радиатор ");
    c.y += c.lineStep;
    Comment(view, c, 10, c.y, "Данный радиатор представляется следующими характеристиками");
    c.y += c.lineStep;
    // The range check keeps the RadiatorProfile lookup within the profile table.
    if (r.ProfileNumber >= 1 && r.ProfileNumber <= kRadiatorProfileCount)
        DrawDimensions(view, c, r);
    // The zone text is the profile number the dialog's point fell on, and it is used only when
    // that zone is not kNoZone.
    ZoneWarning(view, c, r.profileZone, "Выбранная зона профиля " + std::to_string(r.ProfileNumber),
                std::to_string(r.profileZone.found));
    DrawRangeWarnings(view, c, 1);
    c.y += c.lineStep;
    // Stage 7 reports the β″ check and offers a correction. Stage 3 offers the finer calculation
    // with the material's conductivity, which the next stage asks for.
    if (second) {
        DrawBetaDisagreement(view, c, r);
        Comment(view, c, 0, c.y, "2) Если неообходимо провести корректировку данных");
        c.y += c.lineStep;
        Comment(view, c, 10, c.y, "нажмите кнопку 'Продолжить расчет'");
        return;
    }
    Comment(view, c, 0, c.y, "2) Если требуется более точный расчет");
    c.y += c.lineStep;
    Lines(view, c, 10, {"(учесть теплопроводность материала радиатора),", "нажмите кнопку 'Продолжить расчет'"});
}

void DrawSimilarity(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    Comment(view, c, 0, c.y, "1) Материал радиатора");
    Comment(view, c, 10, c.y + c.lineStep, "Выбран материал - " + r.MaterialName);
    Comment(view, c, 10, c.y + 2 * c.lineStep, "Коэф-т теплопроводности - " + FormatNumber("%G", r.lambda));
    Comment(view, c, 0, c.y + 4 * c.lineStep, "2) Учесть температурный коэф-т теплопроводности");
    // The three material lines and item 2 were drawn at offsets from the old y. Five lines covers
    // them, with a blank line before item 2 and one after it.
    c.y += 5 * c.lineStep;
    // Formula's returned top goes straight to Value, so the value sits beside the B picture.
    Value(view, c, Formula(view, c, "PB_11.bmp"), r.B);
    c.y += view.LastImageHeight;
    Value(view, c, Formula(view, c, "AI_11.bmp"), r.AreaRatio);
    c.y += view.LastImageHeight + c.lineStep;
    Comment(view, c, 0, c.y, "3) По рассчитанным коэффициентам подобия");
    c.y += c.lineStep;
    Comment(view, c, 10, c.y, "определить коэффициент β″ во втором приближении");
    c.y += c.lineStep;
    DrawRangeWarnings(view, c, 3);
    ContinueHint(view, c);
}

void DrawSecondOverheat(ReportView& view, ReportCursor& c, const RadiatorResults& r)
{
    // β″ is the value kept from stage 5's dialog, numbered like the pass it came from.
    Comment(view, c, 0, c.y, "1) " + SecondApproximation(r) + " значение β″ выбрано ⇒ " + FormatNumber("%G", r.beta2));
    c.y += c.lineStep;
    DrawRangeWarnings(view, c, 1);
    Comment(view, c, 0, c.y + c.lineStep, "2) Уточняем перегрев");
    c.y += 2 * c.lineStep;
    FormulaWithValue(view, c, "tstc_11.bmp", r.tsTc2, kCelsius, 70);
    Lines(view, c, 0,
          {"3) На основании уточненной температуры (ts − tс)″",
           "   и ранее рассчитанного значения q - плотности теплового потока",
           "   определяем возможный тип радиатора"});
    DrawRangeWarnings(view, c, 3);
    ContinueHint(view, c);
}

} // namespace

void ReportRadiator(ReportView& view, ReportCursor c)
{
    const RadiatorResults& r = view.Results.Of<RadiatorResults>();
    Title(view, c);
    // Stage numbers follow AskForRadiatorStage's: 0 is page 1 and kRadiatorLastStage is 7. Any
    // other stage draws only the title.
    switch (view.Doc.Stage) {
    case 0: DrawFirstOverheat(view, c, r); break;
    case 1: DrawBaseArea(view, c, r); break;
    case 2: DrawEffectiveAlpha(view, c, r, r.alpha1); break;
    case 3: DrawChosenProfile(view, c, r, false); break;
    case 4: DrawSimilarity(view, c, r); break;
    case 5: DrawSecondOverheat(view, c, r); break;
    case 6: DrawEffectiveAlpha(view, c, r, r.alpha2); break;
    case 7: DrawChosenProfile(view, c, r, true); break;
    default: break;
    }
}

} // namespace qor

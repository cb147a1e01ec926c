/*
 * Computes heat transfer between a fluid flowing in a round pipe and the pipe wall.
 * ComputePipeFlow turns the flow or the velocity into a speed and reads the medium's properties at
 * the mean of the wall and fluid temperatures. It then picks the laminar, transitional or
 * turbulent branch by the Reynolds number. The laminar and turbulent branches may ask about a bend
 * or a missing turbulent factor through the computation's prompts. The bend answer stays in the
 * results, so KeepPipeBend can copy it into the input afterwards. Range checks and a second-method
 * check of α close the computation.
 */
#include "document/computation.h"
#include "document/page_pi.h"
#include "document/questions.h"
#include "practices/pipe_flow/bend_question.h"
#include "practices/pipe_flow/pipe_flow.h"
#include "reference/free_convection.h"
#include "reference/pipe_flow_tables.h"

#include <cmath>
#include <limits>

namespace qor {

namespace {

// One l/h is 0.001 m³ per 3600 s.
constexpr double kLitresPerHourToCubicMetresPerSecond = 1 / 3600000.0;
constexpr double kCelsiusToKelvin = 273;
constexpr double kProposedTurbulentFactor = 1;
constexpr const char* kBendRadiusRefused = "Для изогнутой трубы укажите радиус закругления больше нуля.";

bool IsWater(const PipeFlowInput& in)
{
    return in.Medium == kMediumWaterText; // any other text is air
}

int MediumFlag(const PipeFlowInput& in)
{
    return IsWater(in) ? kMediumWater : kMediumAir;
}

// The row of the medium at a temperature.
PropertyRow RowAt(Computation& c, const PipeFlowInput& in, double temperature)
{
    return c.RowAt(temperature, MediumFlag(in));
}

// A bent pipe needs a radius: without one its factor would be infinite.
std::optional<BendAnswer> AskSoundBend(Prompts& ask, double radius)
{
    std::optional<BendAnswer> answer = AskBend(ask, radius);
    // Only a bent pipe whose radius is not positive, NaN included, is asked again; closing the
    // dialog ends the loop with nothing.
    while (answer && answer->bent && !(answer->radius > 0)) {
        ask.RefuseAnswer(kBendRadiusQuestion, MessageIcon::Error, kBendRadiusRefused);
        answer = AskBend(ask, radius);
    }
    return answer;
}

// A zero radius means nobody has said yet whether the pipe is bent: ask, and keep the answer.
double BendFactor(Computation& c, const PipeFlowInput& in, PipeFlowResults& r, double d)
{
    // Only an unset radius triggers the question, and the answer then overrides the input's flag
    // and radius for this computation.
    if (in.R == 0)
        r.Bend = AskSoundBend(c.Ask, in.R);
    // If the question was closed without OK, r.Bend is empty and the input's own flag and radius
    // are used.
    const bool bent = r.Bend ? r.Bend->bent : in.BentPipe != 0;
    const double radius = r.Bend ? r.Bend->radius : in.R;
    // The radius is in mm and d in m; e.g. d = 0.004 m with R = 20 mm gives 1 + 1.8·0.004/0.02 =
    // 1.36.
    return bent ? 1 + 1.8 * d / (radius / 1000) : 1;
}

void Laminar(Computation& c, const PipeFlowInput& in, PipeFlowResults& r, double d, double L)
{
    const PropertyRow& mean = r.MeanRow;
    // By the size of the temperature difference: a fluid warmer than the wall cools the same way.
    r.Gr = mean.beta * kGravity * (d * d * d / (mean.nu * mean.nu)) * std::fabs(in.t_w - in.t);
    r.EpsR = BendFactor(c, in, r, d);
    r.EpsL = LaminarLengthFactor(L, d, MediumFlag(in), c.Ask);
    const double common = std::pow(r.Re, 0.3) * std::pow(r.Gr, 0.1) * r.EpsL * r.EpsR;
    if (IsWater(in)) {
        // Only water needs the wall's row, for its Prandtl correction.
        r.SecondRow = RowAt(c, in, in.t_w);
        r.Nu = 0.15 * common * std::pow(mean.Pr, 0.43) * std::pow(mean.Pr / r.SecondRow.Pr, 0.25);
    } else {
        r.Nu = 0.13 * common;
    }
    r.Alpha = mean.lambda / d * r.Nu;
}

// Pr_с is the wall's, as in the laminar water formula: a liquid heated transfers more.
void Transitional(Computation& c, const PipeFlowInput& in, PipeFlowResults& r, double d)
{
    const PropertyRow& mean = r.MeanRow;
    r.SecondRow = RowAt(c, in, in.t_w);
    r.M = std::pow(mean.Pr, 0.43) * std::pow(mean.Pr / r.SecondRow.Pr, 0.25);
    r.Nu = TransitionalFactorK(r.Re, c.Ask) * r.M;
    r.Alpha = mean.lambda / d * r.Nu;
}

void Turbulent(Computation& c, const PipeFlowInput& in, PipeFlowResults& r, double d, double L)
{
    const PropertyRow& mean = r.MeanRow;
    r.Z = 0.023 * mean.lambda * std::pow(mean.Pr, 0.4) / std::pow(mean.nu, 0.8);
    // Air takes the ratio of fluid to wall temperature in kelvin, with 273 as the offset; e.g. t =
    // 15 and t_w = 25 give (288/298)^0.55 ≈ 0.981.
    r.EpsT = IsWater(in) ? 1 : std::pow((in.t + kCelsiusToKelvin) / (in.t_w + kCelsiusToKelvin), 0.55);
    r.EpsR = BendFactor(c, in, r, d);
    // A column of −1 (Re of 10⁶ and above) or a table miss of −1 sends the user a question with Re
    // and L/d truncated. The proposed answer of 1 is also the default.
    const int column = TurbulentColumn(r.Re);
    r.EpsL = TurbulentLengthFactor(L, d, column);
    if (std::isnan(r.Re) || std::isnan(L / d)) // nothing to ask of an unknown flow: ε_l is unknown too
        r.EpsL = std::numeric_limits<double>::quiet_NaN();
    else if (column < 0 || r.EpsL == -1)
        r.EpsL = AskOne(c.Ask, MissingValue(kTurbulentFactorQuestion, {std::trunc(r.Re), std::trunc(L / d)},
                                            kProposedTurbulentFactor))
                     .value_or(kProposedTurbulentFactor);
    r.AlphaTurbulent = r.Z * std::pow(r.w, 0.8) / std::pow(d, 0.2) * r.EpsT * r.EpsL * r.EpsR;
}

} // namespace

int TurbulentColumn(double reynolds)
{
    // Under 20000 gives column 0, under 50000 column 1, under 100000 column 2 and under 10⁶ column
    // 4; larger values or NaN give −1.
    if (reynolds < 20000)
        return 0;
    if (reynolds < 50000)
        return 1;
    if (reynolds < 100000)
        return 2;
    return reynolds < 1000000 ? 4 : -1;
}

PipeFlowResults ComputePipeFlow(const PipeFlowInput& in, const PipeFlowResults&, Computation& c)
{
    PipeFlowResults r;
    const double d = in.d / 1000;
    const double L = in.L / 1000;
    // For a given flow, w = 4·G_s/(π·d²); e.g. 3600 l/h becomes 0.001 m³/s.
    if (in.FlowMode == kFlowGiven) {
        r.G_s = in.G * kLitresPerHourToCubicMetresPerSecond;
        r.w = 4 * r.G_s / (kPagePi * d * d);
    } else {
        r.w = in.w_in;
    }
    // The ratio is taken from mm over mm, so it needs no conversion.
    r.LengthRatio = in.L / in.d;
    r.DeterminingTemperature = (in.t_w + in.t) * 0.5;
    r.MeanRow = RowAt(c, in, r.DeterminingTemperature);
    r.Re = r.w * d / r.MeanRow.nu;
    // Below 2200 is laminar, below 10000 transitional, and the rest turbulent; a NaN Re fails both
    // tests and goes turbulent.
    r.FlowRegime = r.Re < 2200 ? kLaminar : r.Re < 10000 ? kTransitional : kTurbulent;
    if (r.FlowRegime == kLaminar)
        Laminar(c, in, r, d, L);
    else if (r.FlowRegime == kTransitional)
        Transitional(c, in, r, d);
    else
        Turbulent(c, in, r, d, L);
    c.RangesLeft = RangesLeftOf(PipeFlowRanges(), in, r);
    // The second-method α is computed after the branch, so it sees the values the branch filled
    // in.
    r.AlphaCheck = SecondMethodAlpha(r, d);
    c.Checks = {PipeFlowCheck(r)};
    return r;
}

void KeepPipeBend(PipeFlowInput& in, const PipeFlowResults& r)
{
    // Without a bend answer, because the radius was set or the question was closed, the input
    // keeps its values.
    if (r.Bend) {
        in.BentPipe = r.Bend->bent;
        in.R = r.Bend->radius;
    }
}

} // namespace qor

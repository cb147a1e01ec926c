/*
 * Kp comes from a step table of pressures: the first step whose upper bound is at least H gives
 * the factor. Above the table the user is asked.
 */
#include "practices/cooling_choice/pressure_factor.h"

#include "document/questions.h"

#include <array>
#include <cmath>

namespace qor {

namespace {

constexpr std::array<PressureStep, 9> kPressureSteps{{
    {0.03, 1.47}, {0.05, 1.44}, {0.08, 1.4}, {0.11, 1.38}, {0.13, 1.35},
    {0.27, 1.26}, {0.4, 1.19}, {0.53, 1.12}, {0.63, 1.08},
}};

constexpr double kProposedFactor = 1.0;

} // namespace

std::span<const PressureStep> PressureFactorTable()
{
    return kPressureSteps;
}

double LookupPressureFactor(double H, Prompts& prompts)
{
    if (std::isnan(H))
        return H;
    // With H = 0.5 the steps up to 0.4 are passed and 0.53 gives 1.12. Any H at or below 0.03,
    // negatives included, takes 1.47.
    for (const PressureStep& step : kPressureSteps)
        if (H <= step.upper)
            return step.factor;
    // Beyond 0.63 the prompt proposes 1, and that is used when no answer comes.
    return AskOne(prompts, MissingValue(kPressureFactorQuestion, {H}, kProposedFactor)).value_or(kProposedFactor);
}

} // namespace qor

#include "document/answering_prompts.h"

#include "document/questions.h"
#include "materials/material_library.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// A slider or a radio group holds whole positions within its range.
int Position(double answer, int min, int max)
{
    if (!std::isfinite(answer))
        return min;
    return static_cast<int>(std::lround(std::clamp(answer, static_cast<double>(min), static_cast<double>(max))));
}

} // namespace

void AnsweringPrompts::RefuseAnswer(std::string_view question, MessageIcon icon, const std::string& text)
{
    if (Answers.Exhausted(question))
        throw UnsettledQuestion(std::string(question), text);
    Message(icon, text);
}

std::optional<bool> AnsweringPrompts::TemperatureSearchNotice(double /*sought*/, double /*selected*/,
                                                              int /*medium*/, bool hide)
{
    return Answers.Take(kSearchNoticeQuestion, hide ? 1 : 0) != 0;
}

std::optional<double> AnsweringPrompts::AskLaminarLengthFactor(double /*lengthRatio*/, double proposed)
{
    return Answers.Take(kLaminarFactorQuestion, proposed);
}

std::optional<double> AnsweringPrompts::AskTransitionalFactorK(double /*reynolds*/, double proposed)
{
    return Answers.Take(kTransitionalFactorQuestion, proposed);
}

std::optional<double> AnsweringPrompts::AskTurbulentLengthFactor(double /*reynolds*/, double /*lengthRatio*/,
                                                                 double proposed)
{
    return Answers.Take(kTurbulentFactorQuestion, proposed);
}

std::optional<double> AnsweringPrompts::AskPressureFactor(double /*pressure*/, double proposed)
{
    return Answers.Take(kPressureFactorQuestion, proposed);
}

std::optional<BendAnswer> AnsweringPrompts::AskBend(double radius)
{
    const bool bent = Answers.Take(kBentPipeQuestion, 0) != 0;
    return BendAnswer{bent, Answers.Take(kBendRadiusQuestion, radius)};
}

Prompts::RadiatorBase AnsweringPrompts::SelectRadiatorBase(double /*contactArea*/)
{
    const RadiatorBase opening;
    return {Position(Answers.Take(kRadiatorL1Question, opening.L1), kL1Range.min, kL1Range.max),
            Position(Answers.Take(kRadiatorL2Question, opening.L2), kL2Range.min, kL2Range.max),
            Position(Answers.Take(kRadiatorDeltaQuestion, opening.delta), kDeltaRange.min, kDeltaRange.max)};
}

int AnsweringPrompts::SelectRadiatorType(double /*overheat*/, double /*heatFlux*/)
{
    return Position(Answers.Take(kRadiatorTypeQuestion, 0), 0, 2);
}

int AnsweringPrompts::SelectRadiatorProfile(double /*overheat*/, double /*alpha*/)
{
    return Position(Answers.Take(kRadiatorProfileQuestion, 1), 1, 12);
}

// An index the list does not hold selects nothing.
int AnsweringPrompts::SelectRadiatorMaterial(const std::vector<MaterialRecord>& records)
{
    const double index = Answers.Take(kRadiatorMaterialQuestion, 0);
    const bool held = std::isfinite(index) && index >= 0 && index < static_cast<double>(records.size());
    return held ? static_cast<int>(index) : -1;
}

double AnsweringPrompts::AskRadiatorBeta(double /*B*/, double /*areaRatio*/, double proposed)
{
    return Answers.Take(kRadiatorBetaQuestion, proposed);
}

} // namespace qor

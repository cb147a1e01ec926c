#include "study/answers_given.h"

#include "document/CQORDoc.h"
#include "document/questions.h"
#include "report/practice_results.h"

#include <cmath>

namespace qor {

namespace {

constexpr int kRadiatorCode = 10;

std::string Answer(const char* question, double value)
{
    return std::string(question) + "=" + std::to_string(static_cast<long>(std::lround(value)));
}

std::vector<std::string> RadiatorAnswers(const RadiatorResults& r)
{
    if (!(r.L1 > 0)) // the base was never chosen
        return {};
    std::vector<std::string> answers{Answer(kRadiatorL1Question, r.L1 * 1000), Answer(kRadiatorL2Question, r.L2 * 1000),
                                     Answer(kRadiatorDeltaQuestion, r.delta * 1000),
                                     Answer(kRadiatorTypeQuestion, r.Type),
                                     Answer(kRadiatorProfileQuestion, r.ProfileNumber)};
    if (r.MaterialIndex >= 0)
        answers.push_back(Answer(kRadiatorMaterialQuestion, r.MaterialIndex));
    return answers;
}

} // namespace

std::vector<std::string> AnswersGiven(const CQORDoc& doc, const PracticeResults& results)
{
    return doc.PracticeType == kRadiatorCode ? RadiatorAnswers(results.Radiator) : std::vector<std::string>{};
}

} // namespace qor

/*
 * Derives a dialog's unchanged answer and fits given values to what the dialog can hold.
 */
#include "document/question.h"

#include <algorithm>
#include <cmath>

namespace qor {

std::vector<double> Openings(const Question& question)
{
    std::vector<double> openings;
    for (const AskedValue& value : question.values)
        openings.push_back(value.opening);
    return openings;
}

double Fitted(const AskedValue& value, double given)
{
    switch (value.fit) {
    case AnswerFit::Clamped:
        // Clamped to [0, 5]: 7.6 gives 5, 2.4 gives 2, and NaN gives 0.
        return std::isfinite(given) ? std::round(std::clamp(given, value.min, value.max)) : value.min;
    case AnswerFit::Listed:
        // Listed with max 3: 3.9 gives 3, while 4 and −0.5 give −1.
        return std::isfinite(given) && given >= value.min && given < value.max + 1 ? std::trunc(given) : -1;
    default:
        return given;
    }
}

} // namespace qor

#pragma once
// Why a study's points give no value, each reason with the stretches of the input where it
// holds: what the chart writes under its plot and qor-render says of a study without a value.
#include "study/study.h"

#include <string>
#include <vector>

namespace qor {

struct GapStretch {
    double from = 0; // the first and the last input of neighbouring points with the reason
    double to = 0;
};

struct GapReason {
    std::string reason;
    std::vector<GapStretch> stretches;
};

// In the order the points first give them.
std::vector<GapReason> GapReasons(const Study& study);

// "Пропуск при Phi от 0 до 5 Вт, Phi = 7 Вт: значение вне поля"
std::string GapReasonLine(const Study& study, const GapReason& gap);

// No point gives a value of any result: there is nothing to draw.
bool NoValues(const Study& study);

} // namespace qor

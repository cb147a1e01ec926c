#pragma once
// A page names the law of convection only when the condition choosing it could be compared:
// with either side not a number, the comparison says nothing about the law.
#include <cmath>

namespace qor {

inline constexpr const char* kLawUnknown = "Закон теплообмена не установлен: условие не определено.";

inline bool LawConditionKnown(double head, double threshold)
{
    return std::isfinite(head) && std::isfinite(threshold);
}

} // namespace qor

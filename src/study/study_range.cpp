#include "study/study_range.h"

#include <cmath>

namespace qor {

std::optional<std::string> RangeFault(const StudyRange& range)
{
    if (!std::isfinite(range.from) || !std::isfinite(range.to))
        return "Границы диапазона должны быть числами.";
    if (range.from == range.to)
        return "Начало и конец диапазона должны различаться.";
    if (range.count < kFewestStudyPoints || range.count > kMostStudyPoints)
        return "Число точек должно быть от " + std::to_string(kFewestStudyPoints) + " до " +
               std::to_string(kMostStudyPoints) + ".";
    if (range.scale == StudyScale::Logarithmic && (range.from <= 0 || range.to <= 0))
        return "Для логарифмической шкалы границы диапазона должны быть больше нуля.";
    return std::nullopt;
}

std::vector<double> StudyValues(const StudyRange& range)
{
    std::vector<double> values;
    const int last = range.count - 1;
    const bool log = range.scale == StudyScale::Logarithmic;
    const double a = log ? std::log(range.from) : range.from;
    const double b = log ? std::log(range.to) : range.to;
    for (int i = 0; i <= last; ++i) {
        // FROM + (TO − FROM)·i/(N − 1) with one rounding, the division last: a point that falls
        // on a round value is that value, not the number beside it.
        const double v = (a * (last - i) + b * i) / last;
        values.push_back(i == 0 ? range.from : i == last ? range.to : log ? std::exp(v) : v);
    }
    return values;
}

} // namespace qor

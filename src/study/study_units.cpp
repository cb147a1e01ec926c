#include "study/study_units.h"

#include <utility>

namespace qor {

std::string DisplayUnit(const std::string& unit)
{
    static const std::pair<const char*, const char*> kSigns[] = {
        {"10^-6", "10⁻⁶"}, {"x10^5", "×10⁵"}, {"'C", "°C"}, {"мм2", "мм²"}, {"мм3", "мм³"}, {"м2", "м²"}, {"м/c", "м/с"},
    };
    std::string shown = unit;
    for (const auto& [typed, sign] : kSigns)
        for (std::size_t at = shown.find(typed); at != std::string::npos; at = shown.find(typed, at))
            shown.replace(at, std::string(typed).size(), sign);
    return shown;
}

std::string UnitSuffix(const std::string& unit)
{
    return unit.empty() ? "" : " " + unit;
}

} // namespace qor

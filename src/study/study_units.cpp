#include "study/study_units.h"

#include "document/input_fields.h"

#include <utility>

namespace qor {

std::string DisplayUnit(const std::string& unit)
{
    // Squares and cubes as the page notices write them; the rest only a study writes anew.
    static const std::pair<const char*, const char*> kSigns[] = {
        {"10^-6", "10⁻⁶"}, {"x10^5", "×10⁵"}, {"м/c", "м/с"},
    };
    std::string shown = UnitText(unit.c_str());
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

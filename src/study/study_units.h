#pragma once
// Units as a study shows them: the input tables keep the old program's typewriter forms ("'C",
// "мм2"), a study writes the proper signs.
#include <string>

namespace qor {

std::string DisplayUnit(const std::string& unit);

// " Вт" after a number; nothing for a quantity without a unit.
std::string UnitSuffix(const std::string& unit);

} // namespace qor

#pragma once
// What a person types into the tolerance dialog, read as the request takes it: a tolerance
// cell ("±5 %", "+-1", "0,8..0,9", empty for none) and the generator's seed.
#include "study/tolerance_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace qor {

// No tolerance for an empty cell; the reason when the text is not a tolerance. Spaces are
// dropped and a decimal comma taken as a point.
std::variant<std::optional<Tolerance>, std::string> ToleranceOfCell(const std::string& key, const std::string& text);

// A whole number from 0 to 2⁶⁴ − 1, spaces around it allowed.
std::optional<std::uint64_t> SeedOf(const std::string& text);

} // namespace qor

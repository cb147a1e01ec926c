#pragma once
// The typewriter's stand-ins that texts once carried for degrees, arrows, primes, Greek letters,
// quotes and subscripts ("t_к"), where a reader now sees the real signs.
#include <algorithm>
#include <string>

namespace qor::test {

inline constexpr const char* kStandIns[] = {"'C", "=>", "->", "e'l", "аэф", "ts-tc", "\"", "^ и вниз V", "t_"};

// The first stand-in the text carries, or nothing.
inline std::string StandInOf(const std::string& text)
{
    const auto found = std::ranges::find_if(kStandIns, [&](const char* s) { return text.find(s) != std::string::npos; });
    return found == std::end(kStandIns) ? std::string() : std::string(*found);
}

} // namespace qor::test

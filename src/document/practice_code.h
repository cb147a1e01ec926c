#pragma once
// A calculation's code as files and the command line write it: practice number − 1, or 100 for
// the schematic task. Each calculation's folder names its own code.
#include <ostream>

namespace qor {

enum class PracticeCode : int {};

// No calculation is chosen: the start page.
inline constexpr PracticeCode kNoPractice{-1};

constexpr int CodeNumber(PracticeCode code)
{
    return static_cast<int>(code);
}

// As files and the command line write it.
inline std::ostream& operator<<(std::ostream& out, PracticeCode code)
{
    return out << CodeNumber(code);
}

} // namespace qor

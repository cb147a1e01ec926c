#pragma once

namespace qor {

inline constexpr double kJoulesPerCalorie = 4.1868; // the international table calorie

struct CalorimetryResults {
    double Q = 0;       // cal
    double QJoules = 0; // the same in J
};

} // namespace qor

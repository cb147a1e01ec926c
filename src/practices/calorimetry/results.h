#pragma once

namespace qor {

struct CalorimetryResults {
    double Q = 0; // cal
};

} // namespace qor

#pragma once
// The values a study steps its input through.
#include <optional>
#include <string>
#include <vector>

namespace qor {

inline constexpr int kFewestStudyPoints = 2;
inline constexpr int kMostStudyPoints = 10000;

enum class StudyScale { Linear, Logarithmic };

struct StudyRange {
    double from = 0;
    double to = 0;
    int count = kFewestStudyPoints;
    StudyScale scale = StudyScale::Linear;
};

// The reason a range cannot be studied, if any.
std::optional<std::string> RangeFault(const StudyRange& range);

// count values from `from` to `to`, both ends exact; evenly spaced (from + (to − from)·i/(count − 1)),
// or by equal ratios.
std::vector<double> StudyValues(const StudyRange& range);

} // namespace qor

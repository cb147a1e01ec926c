/*
 * Groups a study's gap points by their reason text, writes each group as one printed line, and
 * tells whether a study has any finite value to draw.
 */
#include "study/gap_reasons.h"

#include "report/number_format.h"
#include "study/shown_names.h"
#include "study/study_units.h"

#include <algorithm>
#include <cmath>

namespace qor {

std::vector<GapReason> GapReasons(const Study& study)
{
    std::vector<GapReason> reasons;
    const std::string* previous = nullptr;
    for (const StudyPoint& point : study.points) {
        // previous holds the reason of the point before; a point with a value resets it, so the
        // same reason after it starts a new stretch.
        const std::string* reason = point.gap.empty() ? nullptr : &point.gap;
        if (reason) {
            auto found = std::ranges::find(reasons, *reason, &GapReason::reason);
            if (found == reasons.end())
                found = reasons.insert(reasons.end(), GapReason{*reason, {}});
            // Gaps at inputs 0 and 5, then a value at 6, then a gap at 7 give the stretches {0, 5}
            // and {7, 7}.
            if (previous && *previous == *reason)
                found->stretches.back().to = point.input;
            else
                found->stretches.push_back({point.input, point.input});
        }
        previous = reason;
    }
    return reasons;
}

std::string GapReasonLine(const Study& study, const GapReason& gap)
{
    const std::string symbol = ShownSymbol(study.field);
    const std::string unit = UnitSuffix(DisplayUnit(study.field.unit));
    std::string line;
    for (const GapStretch& stretch : gap.stretches) {
        // The ends are ordered here, whichever way the study's inputs run.
        const double low = std::min(stretch.from, stretch.to);
        const double high = std::max(stretch.from, stretch.to);
        line += (line.empty() ? "" : ", ") + symbol;
        // A stretch of one point prints as "= value", a longer one as a range.
        line += low == high ? " = " + FormatNumber("%G", low)
                            : " от " + FormatNumber("%G", low) + " до " + FormatNumber("%G", high);
        line += unit;
    }
    return "Пропуск при " + line + ": " + gap.reason;
}

bool NoValues(const Study& study)
{
    // An empty study has no values either, so it too gives true.
    return std::ranges::none_of(study.points, [](const StudyPoint& point) {
        return std::ranges::any_of(point.values, [](double v) { return std::isfinite(v); });
    });
}

} // namespace qor

/*
 * Maps chart axis values to bitmap pixels, and maps a radiator dialog's answer to the chart it was
 * read off and the pixel of its point.
 */
#include "practices/radiator/chart_frames.h"

#include "practices/radiator/questions.h"

#include <cmath>

namespace qor {

ChartPoint PlotPoint(const ChartFrame& f, double x, double y)
{
    // With a log axis, kTypeChart at x = 1000 gives a share of log10(10)/log10(500) ≈ 0.370, so
    // pixel x ≈ 40 + 0.370·392 ≈ 185. Pixel y grows downward, so y0 maps to bottom.
    const double share = f.logX ? std::log10(x / f.x0) / std::log10(f.x1 / f.x0) : (x - f.x0) / (f.x1 - f.x0);
    return {f.left + share * (f.right - f.left), f.bottom - (y - f.y0) / (f.y1 - f.y0) * (f.bottom - f.top)};
}

std::optional<ChartReading> RadiatorChartOfAnswer(const GivenAnswer& answer)
{
    const auto reading = [](int bitmap, ChartPoint at) { return std::optional(ChartReading{bitmap, at.x, at.y}); };
    // An answer with fewer than two shown values cannot place a point, so it gets no chart.
    if (answer.shown.size() < 2)
        return std::nullopt;
    // The dialogs show (ts − tc) and Ф/A, (ts − tc) and αэф, B and Aи/A.
    if (answer.name == kRadiatorTypeQuestion)
        return reading(kTypeChartBitmap, PlotPoint(kTypeChart, answer.shown[1], answer.shown[0]));
    if (answer.name == kRadiatorProfileQuestion)
        return reading(kAlphaChartBitmap, PlotPoint(kAlphaChart, answer.shown[0], answer.shown[1]));
    if (answer.name == kRadiatorBetaQuestion)
        return reading(kBetaChartBitmap, PlotPoint(kBetaChart, answer.shown[1], answer.value));
    return std::nullopt;
}

} // namespace qor

#include "practices/radiator/chart_frames.h"

#include <cmath>

namespace qor {

ChartPoint PlotPoint(const ChartFrame& f, double x, double y)
{
    const double share = f.logX ? std::log10(x / f.x0) / std::log10(f.x1 / f.x0) : (x - f.x0) / (f.x1 - f.x0);
    return {f.left + share * (f.right - f.left), f.bottom - (y - f.y0) / (f.y1 - f.y0) * (f.bottom - f.top)};
}

} // namespace qor

#pragma once
// The thermal characteristic chart: a framed plotting area with a light grid, numbered ticks,
// the names of the axes and a polyline through the points with a small circle at each.
#include "practices/characteristic_chart/chart_scale.h"
#include "report/colour.h"
#include "report/report_surface.h"

#include <optional>
#include <span>
#include <string>

namespace qor {

// Where the chart lies on the page: an 800 x 600 area, its frame the middle 60 % of it;
// 50 units lower on hard copy, and lower by what the page writes under its title.
struct ChartFrame {
    int centreX = 400;
    int centreY = 300;
    // Page coordinates of u, v in [-0.5, 0.5] across the frame (v upwards).
    int X(double u) const;
    int Y(double v) const;
};

struct CharacteristicChart {
    ChartFrame frame;
    ChartAxis axis;
    // The page point of a data point inside the axis range.
    int PageX(double x) const;
    int PageY(double y) const;
};

CharacteristicChart LayOutChart(std::span<const ChartPoint> points, int hardCopy, int drop = 0);

void DrawCharacteristicChart(ReportSurface& surface, const CharacteristicChart& chart, const std::string& xName,
                             const std::string& yName, std::span<const ChartPoint> points);

// The reading of the chart at a level of y: the level from the y axis to the curve, and from
// where it meets the curve down to the x axis; across the whole frame when it does not meet it.
// Nothing of a level outside the range of the axis.
void DrawChartReading(ReportSurface& surface, const CharacteristicChart& chart, double level,
                      std::optional<double> crossing, ColorRef colour);

} // namespace qor

/*
 * Lays out and draws the characteristic chart. A frame fixed on an 800 × 600 page area maps
 * fractions in [−0.5, 0.5] to page points, and one shared axis scale maps both x and y data into
 * those fractions. It draws the white frame, the grid with tick labels, the axis names, and the
 * curve with its markers, and can add a reading line at a level of y. LayOutChart must fix the
 * frame and the scale before any drawing.
 */
#include "practices/characteristic_chart/characteristic_chart.h"

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr int kChartWidth = 800;
constexpr int kChartHeight = 600;
constexpr int kHardCopyDrop = 50;
constexpr ColorRef kGridColour = Rgb(92, 200, 178);
constexpr ColorRef kCurveColour = Rgb(0, 0, 255);
constexpr int kCurvePenWidth = 2;
constexpr ColorRef kMarkerColour = Rgb(128, 0, 0);

// A fraction of the frame, kept inside it.
double Inside(double u)
{
    // Non-finite fractions go to the centre and others are clamped to the edges, so no point is
    // drawn outside the frame.
    return std::isfinite(u) ? std::clamp(u, -0.5, 0.5) : 0;
}

void Marker(ReportSurface& surface, int x, int y)
{
    // The bounding box runs from x−2 to x+3, a circle about five units across centred near the
    // point.
    surface.Ellipse(x - 2, y - 2, x + 3, y + 3);
}

void DrawFrame(ReportSurface& surface, const ChartFrame& f)
{
    const int left = f.X(-0.5), top = f.Y(0.5), right = f.X(0.5), bottom = f.Y(-0.5);
    // The white fill comes first, so the frame border, grid and curve drawn after it stay visible.
    surface.FillRect(left, top, right, bottom, kWhite);
    surface.SetPen(kBlack, 1);
    surface.MoveTo(left, top);
    surface.LineTo(right, top);
    surface.LineTo(right, bottom);
    surface.LineTo(left, bottom);
    surface.LineTo(left, top);
}

// Grid lines inside the frame, labels under the x axis (the first tick too) and left of the y
// axis, each centred on its line; the tick at the end of an axis has no label.
void DrawTicks(ReportSurface& surface, const CharacteristicChart& chart, int labelHeight)
{
    const ChartFrame& f = chart.frame;
    const ChartAxis& a = chart.axis;
    surface.SetTextColour(kBlack);
    surface.SetPen(kGridColour, 1);
    for (int i = 0; i < a.steps; ++i) {
        // Ticks run from the low edge up to just short of the high edge; with steps = 4, u is
        // −0.5, −0.25, 0 and 0.25, so the last edge tick is never labelled.
        const double u = static_cast<double>(i) / a.steps - 0.5;
        const int px = f.X(u);
        const int py = f.Y(u);
        const std::string label = FormatTickLabel(a, i);
        surface.TextOnBaseline(px, f.Y(-0.5) + labelHeight, label, TextAnchor::Centre);
        // The first tick is labelled only under the x axis; its grid lines would lie on the frame
        // border, and its y label would repeat the x label at the corner.
        if (i == 0)
            continue;
        surface.MoveTo(px, f.Y(-0.5));
        surface.LineTo(px, f.Y(0.5));
        surface.MoveTo(f.X(-0.5), py);
        surface.LineTo(f.X(0.5), py);
        // The y label sits half a line left of the frame and a quarter line below its grid line,
        // which roughly centres it on that line.
        surface.TextOnBaseline(f.X(-0.5) - labelHeight / 2, py + labelHeight / 4, label, TextAnchor::Right);
    }
}

void DrawCurve(ReportSurface& surface, const CharacteristicChart& chart, std::span<const ChartPoint> points)
{
    surface.SetPen(kCurveColour, kCurvePenWidth);
    bool first = true;
    for (const ChartPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        // The first finite point starts the line, and later finite points continue it, so a
        // non-finite point is skipped and its neighbours are joined directly.
        if (first)
            surface.MoveTo(chart.PageX(p.x), chart.PageY(p.y));
        else
            surface.LineTo(chart.PageX(p.x), chart.PageY(p.y));
        first = false;
    }
    // Markers are drawn after the whole polyline so that they lie on top of it.
    surface.SetPen(kMarkerColour, 1);
    for (const ChartPoint& p : points)
        if (std::isfinite(p.x) && std::isfinite(p.y))
            Marker(surface, chart.PageX(p.x), chart.PageY(p.y));
}

} // namespace

int ChartFrame::X(double u) const
{
    // The frame spans 0.6 of the 800-unit width, ±240 about the centre; at centreX 400, u = 0.25
    // gives 520.
    return centreX + static_cast<int>(std::trunc(kChartWidth * 0.6 * Inside(u)));
}

int ChartFrame::Y(double v) const
{
    // The minus sign turns upward v into downward page y, with ±180 about the centre.
    return centreY - static_cast<int>(std::trunc(kChartHeight * 0.6 * Inside(v)));
}

int CharacteristicChart::PageX(double x) const
{
    // Both coordinates use the same lowAbs..highAbs range, which ScaleChartAxis takes from the x
    // and y values together.
    return frame.X((x - axis.lowAbs) / (axis.highAbs - axis.lowAbs) - 0.5);
}

int CharacteristicChart::PageY(double y) const
{
    return frame.Y((y - axis.lowAbs) / (axis.highAbs - axis.lowAbs) - 0.5);
}

CharacteristicChart LayOutChart(std::span<const ChartPoint> points, int hardCopy, int drop)
{
    CharacteristicChart chart;
    chart.frame.centreX = kChartWidth / 2;
    // Any nonzero hardCopy moves the chart 50 units down, and drop adds whatever the page wrote
    // under its title.
    chart.frame.centreY = kChartHeight / 2 + (hardCopy ? kHardCopyDrop : 0) + drop;
    chart.axis = ScaleChartAxis(points);
    return chart;
}

void DrawCharacteristicChart(ReportSurface& surface, const CharacteristicChart& chart, const std::string& xName,
                             const std::string& yName, std::span<const ChartPoint> points)
{
    // The surface's line height sets every label offset, so the labels follow the font in use.
    const int labelHeight = surface.LineHeight();
    const ChartFrame& f = chart.frame;
    DrawFrame(surface, f);
    DrawTicks(surface, chart, labelHeight);
    surface.TextOnBaseline(f.X(-0.5) - labelHeight / 2, f.Y(0.5) - labelHeight, yName, TextAnchor::Right);
    surface.TextOnBaseline(f.X(0.5) - labelHeight, f.Y(-0.5) + labelHeight, xName, TextAnchor::Left);
    DrawCurve(surface, chart, points);
    // Leaves the pen black for whatever the caller draws next.
    surface.SetPen(kBlack, 1);
}

void DrawChartReading(ReportSurface& surface, const CharacteristicChart& chart, double level,
                      std::optional<double> crossing, ColorRef colour)
{
    // The negated test also rejects a NaN level, which fails both comparisons.
    if (!(level >= chart.axis.lowAbs && level <= chart.axis.highAbs))
        return;
    const ChartFrame& f = chart.frame;
    const int py = chart.PageY(level);
    // Without a crossing, the level line runs to the frame's right edge and gets no drop line or
    // marker.
    const int px = crossing ? chart.PageX(*crossing) : f.X(0.5);
    surface.SetPen(colour, 1);
    surface.MoveTo(f.X(-0.5), py);
    surface.LineTo(px, py);
    if (crossing) {
        surface.LineTo(px, f.Y(-0.5));
        Marker(surface, px, py);
    }
    surface.SetPen(kBlack, 1);
}

} // namespace qor

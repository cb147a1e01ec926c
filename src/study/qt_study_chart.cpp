/*
 * Lays out and paints a study chart with QPainter, and writes a study out as a file.
 * LayOutStudyChart derives the plot rectangle, the x span and one y axis per result unit from the
 * area and study alone. DrawStudyChart and DrawStudyCursor both call it, so they place everything
 * identically, and Px, Py and InputAt convert between values and positions on it. DrawStudyChart
 * paints the title, legend, axes, clipped curves, then the current value, goal and gap reasons,
 * and lays the cursor on top last. WriteStudy chooses the CSV or text table or a drawing by the
 * path's extension.
 */
#include "study/qt_study_chart.h"

#include "report/number_format.h"
#include "report/qt_drawing_file.h"
#include "report/qt_page_fonts.h"
#include "study/gap_reasons.h"
#include "study/shown_names.h"
#include "study/study_table.h"
#include "study/study_units.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr int kLegendRow = 18;
constexpr int kAxisWidth = 70; // room of one vertical axis with its labels
constexpr int kNoteRow = 16;   // a line of text under the plot
// Most gap-reason lines shown under the plot, the last of them becoming a count when there are
// more.
constexpr std::size_t kMostReasonLines = 4;
const QColor kCurveColours[] = {QColor(0, 90, 200),  QColor(200, 30, 30),  QColor(0, 140, 60),
                                QColor(120, 60, 170), QColor(150, 100, 0), QColor(0, 140, 150),
                                QColor(200, 0, 140),  QColor(90, 90, 90)};
const QColor kWarningRing(204, 85, 0);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QColor CurveColour(std::size_t result)
{
    // Colours repeat after the eighth result: result 9 gets the same colour as result 1.
    return kCurveColours[result % std::size(kCurveColours)];
}

std::vector<UnitAxis> UnitAxes(const Study& study)
{
    std::vector<UnitAxis> axes;
    for (std::size_t r = 0; r < study.results.size(); ++r) {
        const std::string unit = study.results[r].unit;
        // Axes come in the order their units first occur among the results, so the first result's
        // unit always gets the left axis.
        auto axis = std::find_if(axes.begin(), axes.end(), [&](const UnitAxis& a) { return a.unit == unit; });
        if (axis == axes.end())
            axis = axes.insert(axes.end(), UnitAxis{unit, {}, {}});
        axis->results.push_back(r);
    }
    for (UnitAxis& axis : axes) {
        std::vector<double> values;
        for (std::size_t r : axis.results)
            for (const StudyPoint& point : study.points)
                values.push_back(point.values[r]);
        // Each axis spans every point's values of all its results, so curves that share a unit
        // share one scale.
        axis.span = SpanOf(values, false, 6);
    }
    return axes;
}

std::vector<double> Inputs(const Study& study)
{
    std::vector<double> inputs;
    for (const StudyPoint& point : study.points)
        inputs.push_back(point.input);
    return inputs;
}

QString Label(double value)
{
    return Text(FormatNumber("%G", value));
}

QString Title(const Study& study)
{
    QStringList names;
    for (const ResultInfo& result : study.results)
        names << Text(ShownSymbol(result));
    return QStringLiteral("Исследование: %1 в зависимости от %2").arg(names.join(", "), Text(ShownSymbol(study.field)));
}

// The results' values at an input, read along the curves between the two points around it.
std::vector<double> ValuesAt(const Study& study, double input)
{
    // The comparator flips with the range's direction, so points are searched in the order they
    // were computed, ascending or descending.
    const auto after = std::lower_bound(study.points.begin(), study.points.end(), input,
                                        [&](const StudyPoint& p, double x) {
                                            return study.range.from < study.range.to ? p.input < x : p.input > x;
                                        });
    std::vector<double> values(study.results.size(), std::nan(""));
    // Past the last point nothing is interpolated and every value stays NaN.
    if (after == study.points.end())
        return values;
    const StudyPoint& b = *after;
    // Before the first point a and b are the same point, t is 0 and the first point's values come
    // back. Example: points at 1, 2 and 3 with input 2.5 give a at 2, b at 3 and t = 0.5.
    const StudyPoint& a = after == study.points.begin() ? b : *(after - 1);
    const double t = a.input == b.input ? 0 : (input - a.input) / (b.input - a.input);
    for (std::size_t r = 0; r < values.size(); ++r)
        values[r] = a.values[r] + t * (b.values[r] - a.values[r]);
    return values;
}

void DrawFrameAndXAxis(QPainter& painter, const StudyChartLayout& layout, const Study& study)
{
    const QRectF& plot = layout.plot;
    // Grid lines go down first so the frame and tick marks are drawn over them.
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    for (double tick : layout.x.ticks)
        painter.drawLine(QPointF(layout.Px(tick), plot.top()), QPointF(layout.Px(tick), plot.bottom()));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    for (double tick : layout.x.ticks) {
        const double x = layout.Px(tick);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - 40, plot.bottom() + 5, 80, 16), Qt::AlignHCenter | Qt::AlignTop, Label(tick));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 16), Qt::AlignHCenter,
                     Text(ShownName(study.field)));
}

void DrawYAxis(QPainter& painter, const StudyChartLayout& layout, std::size_t index)
{
    const UnitAxis& axis = layout.y[index];
    const QRectF& plot = layout.plot;
    const bool left = index == 0;
    // Axis 0 sits on the plot's left edge, axis 1 on its right edge and each further one
    // kAxisWidth farther right, so axis 3 is at plot.right() + 140.
    const double x = left ? plot.left() : plot.right() + (index - 1) * kAxisWidth;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    for (double tick : axis.span.ticks) {
        const double y = layout.Py(axis, tick);
        // Only the left axis draws horizontal grid lines, so the grid follows the first unit's
        // ticks alone.
        if (left) {
            painter.setPen(QPen(QColor(225, 225, 225), 1));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            painter.setPen(QPen(Qt::black, 1));
        }
        painter.drawLine(QPointF(x, y), QPointF(left ? x - 4 : x + 4, y));
        const QRectF box = left ? QRectF(x - kAxisWidth, y - 8, kAxisWidth - 6, 16) : QRectF(x + 6, y - 8, kAxisWidth - 8, 16);
        painter.drawText(box, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, Label(tick));
    }
    const QRectF unitBox = left ? QRectF(x - kAxisWidth, plot.top() - 18, kAxisWidth, 16) : QRectF(x + 2, plot.top() - 18, kAxisWidth, 16);
    // An empty unit is shown as a dash so no axis goes unlabelled.
    painter.drawText(unitBox, left ? Qt::AlignRight : Qt::AlignLeft, Text(axis.unit.empty() ? "—" : axis.unit));
}

void DrawCurve(QPainter& painter, const StudyChartLayout& layout, const UnitAxis& axis, const Study& study,
               std::size_t result)
{
    QPainterPath path;
    bool drawing = false;
    for (const StudyPoint& point : study.points) {
        const double v = point.values[result];
        // NaN and infinite values both count as gaps; the next finite point starts a new subpath
        // with moveTo.
        if (!std::isfinite(v)) {
            drawing = false; // a gap breaks the curve
            continue;
        }
        const QPointF at(layout.Px(point.input), layout.Py(axis, v));
        if (drawing)
            path.lineTo(at);
        else
            path.moveTo(at);
        drawing = true;
    }
    painter.setPen(QPen(CurveColour(result), 2));
    painter.drawPath(path);
    painter.setPen(QPen(kWarningRing, 1.5));
    // Rings are drawn after the whole curve so they lie over it, and a warned point with no finite
    // value gets none.
    for (const StudyPoint& point : study.points)
        if (point.warned && std::isfinite(point.values[result]))
            painter.drawEllipse(QPointF(layout.Px(point.input), layout.Py(axis, point.values[result])), 3.5, 3.5);
}

// Where each entry of the legend starts: in rows under the title, as many as fit across.
std::vector<QPointF> LegendPlaces(const QFontMetricsF& metrics, const QRectF& area, const Study& study)
{
    std::vector<QPointF> places;
    double x = area.left() + kAxisWidth;
    double y = area.top() + 26;
    for (const ResultInfo& result : study.results) {
        // The 40 extra pixels hold the 20-pixel line sample, the 4-pixel gap before the text and
        // the space before the next entry.
        const double width = metrics.horizontalAdvance(Text(ShownName(result))) + 40;
        // An entry wraps only when it is not first in its row, so an entry wider than the area
        // still gets a row of its own.
        if (x + width > area.right() && x > area.left() + kAxisWidth) {
            x = area.left() + kAxisWidth;
            y += kLegendRow;
        }
        places.emplace_back(x, y);
        x += width;
    }
    return places;
}

void DrawLegend(QPainter& painter, const QRectF& area, const Study& study)
{
    const std::vector<QPointF> places = LegendPlaces(QFontMetricsF(painter.font()), area, study);
    for (std::size_t r = 0; r < places.size(); ++r) {
        const QPointF at = places[r];
        painter.setPen(QPen(CurveColour(r), 3));
        painter.drawLine(QPointF(at.x(), at.y() + 8), QPointF(at.x() + 20, at.y() + 8));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at.x() + 24, at.y(), area.width(), kLegendRow), Qt::AlignLeft | Qt::AlignVCenter,
                         Text(ShownName(study.results[r])));
    }
}

void DrawVertical(QPainter& painter, const StudyChartLayout& layout, double input, const QPen& pen)
{
    // Written as a negated range test so a NaN input, which fails both comparisons, draws nothing.
    if (!(input >= std::min(layout.x.low, layout.x.high) && input <= std::max(layout.x.low, layout.x.high)))
        return;
    painter.setPen(pen);
    painter.drawLine(QPointF(layout.Px(input), layout.plot.top()), QPointF(layout.Px(input), layout.plot.bottom()));
}

// Inside the plot at the top of the input's line: the value the calculation holds.
void DrawCurrentLabel(QPainter& painter, const StudyChartLayout& layout, double current)
{
    if (!(current >= layout.x.low && current <= layout.x.high))
        return;
    const QString text = QStringLiteral("расчет: %1").arg(Text(FormatNumber("%G", current)));
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text) + 6;
    const double px = layout.Px(current);
    // The label sits right of the line unless it would pass the plot's right edge, then it flips
    // to the left.
    const double x = px + width + 2 < layout.plot.right() ? px + 2 : px - width - 2;
    const QRectF box(x, layout.plot.top() + 2, width, 16);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawGoal(QPainter& painter, const StudyChartLayout& layout, const StudyGoal& goal)
{
    const auto axis = std::find_if(layout.y.begin(), layout.y.end(), [&](const UnitAxis& a) {
        return std::find(a.results.begin(), a.results.end(), goal.result) != a.results.end();
    });
    const QPen pen(CurveColour(goal.result), 1, Qt::DashLine);
    // The target is placed on the axis of its result's unit; a target outside that axis's span
    // draws no horizontal line, but the input line and text are still drawn.
    const double y = layout.Py(*axis, goal.target);
    if (y >= layout.plot.top() && y <= layout.plot.bottom()) {
        painter.setPen(pen);
        painter.drawLine(QPointF(layout.plot.left(), y), QPointF(layout.plot.right(), y));
    }
    if (goal.input)
        DrawVertical(painter, layout, *goal.input, pen);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(layout.plot.left(), layout.plot.bottom() + 40, layout.plot.width(), 16), Qt::AlignLeft,
                     Text(goal.text));
}

// The lines that say why points are missing: one per reason, the last telling how many more.
QStringList ReasonLines(const Study& study)
{
    const std::vector<GapReason> reasons = GapReasons(study);
    QStringList lines;
    for (const GapReason& gap : reasons) {
        // With six reasons this gives three reason lines and then a count of three more; with four
        // or fewer, every reason gets its own line.
        if (lines.size() + 1 == static_cast<qsizetype>(kMostReasonLines) && reasons.size() > kMostReasonLines) {
            lines << QStringLiteral("и других причин пропуска: %1").arg(reasons.size() - lines.size());
            break;
        }
        lines << Text(GapReasonLine(study, gap));
    }
    return lines;
}

// Under the goal's line, elided to the plot's width.
void DrawReasons(QPainter& painter, const StudyChartLayout& layout, const QStringList& lines)
{
    painter.setPen(Qt::black);
    const int width = static_cast<int>(layout.plot.width());
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(layout.plot.left(), layout.plot.bottom() + 40 + (i + 1) * kNoteRow, width, kNoteRow),
                         Qt::AlignLeft, painter.fontMetrics().elidedText(lines[i], Qt::ElideRight, width));
}

void DrawCursor(QPainter& painter, const StudyChartLayout& layout, const Study& study, double input)
{
    DrawVertical(painter, layout, input, QPen(QColor(60, 60, 60), 1, Qt::DotLine));
    QStringList lines{Text(ShownSymbol(study.field) + " = " + FormatNumber("%.6G", input) +
                           UnitSuffix(DisplayUnit(study.field.unit)))};
    // Values come from ValuesAt, so right of the last point they are NaN.
    const std::vector<double> values = ValuesAt(study, input);
    for (std::size_t r = 0; r < values.size(); ++r)
        lines << Text(ShownSymbol(study.results[r]) + " = " + FormatNumber("%.6G", values[r]) +
                      UnitSuffix(study.results[r].unit));
    const QFontMetricsF metrics(painter.font());
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double px = layout.Px(input);
    // The box goes right of the cursor line while it fits inside the plot, otherwise left of it.
    const double left = px + width + 16 < layout.plot.right() ? px + 6 : px - width - 16;
    const double step = metrics.lineSpacing();
    const QRectF box(left, layout.plot.top() + 6, width + 10, lines.size() * step + 6);
    painter.fillRect(box, QColor(255, 255, 240));
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    // Line by line: a sign taken from a fallback font (the prime of ε′) would make its line taller.
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(box.left() + 5, box.top() + 3 + i * step, width, step), Qt::AlignLeft | Qt::AlignVCenter,
                         lines[i]);
}

// Saves the painter's state for the chart's own, which the caller restores.
void BeginChart(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(PageQFont(PageFont::Default));
}

} // namespace

double StudyChartLayout::InputAt(double px) const
{
    // Clamping the fraction to 0..1 makes a place left or right of the plot read as the nearest
    // end of the range.
    return AxisValue(x, std::clamp((px - plot.left()) / plot.width(), 0.0, 1.0));
}

double StudyChartLayout::Px(double input) const
{
    return plot.left() + AxisFraction(x, input) * plot.width();
}

double StudyChartLayout::Py(const UnitAxis& axis, double value) const
{
    // Subtracted from the bottom because Qt's y grows downward: fraction 0 lands on the bottom
    // edge, 1 on the top.
    return plot.bottom() - AxisFraction(axis.span, value) * plot.height();
}

StudyChartLayout LayOutStudyChart(const QRectF& area, const Study& study)
{
    StudyChartLayout layout;
    // SpanOf supplies the ticks, logarithmic when the study's scale is; the rounded ends it
    // chooses are overwritten below.
    layout.x = SpanOf(Inputs(study), study.range.scale == StudyScale::Logarithmic);
    // The x axis spans the range itself, not rounder ends: the curves reach both sides.
    layout.x.low = std::min(study.range.from, study.range.to);
    layout.x.high = std::max(study.range.from, study.range.to);
    // The 1e-12 relative margin keeps a tick that misses an end only by rounding; any other tick
    // outside the range is removed.
    std::erase_if(layout.x.ticks, [&](double t) { return t < layout.x.low * (1 - 1e-12) || t > layout.x.high * (1 + 1e-12); });
    layout.y = UnitAxes(study);
    const std::vector<QPointF> legend = LegendPlaces(QFontMetricsF(PageQFont(PageFont::Default)), area, study);
    // The plot starts 24 pixels under the last legend row, so more legend rows push it down.
    const double top = (legend.empty() ? area.top() + 26 : legend.back().y()) + kLegendRow + 24;
    // Every axis after the first takes kAxisWidth on the right: with three units, right is
    // area.right() - 160, and the plot ends ten pixels before that.
    const double right = area.right() - 20 - std::max<std::size_t>(1, layout.y.size()) * kAxisWidth + kAxisWidth;
    const double notes = static_cast<double>(ReasonLines(study).size()) * kNoteRow;
    // The bottom reserves 64 pixels for tick labels, the x-axis name and the goal's text, plus one
    // kNoteRow per reason line.
    layout.plot = QRectF(QPointF(area.left() + kAxisWidth, top), QPointF(right - 10, area.bottom() - 64 - notes));
    return layout;
}

void DrawStudyChart(QPainter& painter, const QRectF& area, const Study& study, const StudyMarks& marks)
{
    // BeginChart's save is undone by the restore after the reasons, before the cursor, which saves
    // and restores on its own.
    BeginChart(painter);
    painter.fillRect(area, Qt::white);
    const StudyChartLayout layout = LayOutStudyChart(area, study);
    painter.setPen(Qt::black);
    const QRectF titleBox(area.left() + 10, area.top() + 6, area.width() - 20, 18);
    painter.drawText(titleBox, Qt::AlignLeft,
                     painter.fontMetrics().elidedText(Title(study), Qt::ElideRight, static_cast<int>(titleBox.width())));
    DrawLegend(painter, area, study);
    DrawFrameAndXAxis(painter, layout, study);
    for (std::size_t i = 0; i < layout.y.size(); ++i)
        DrawYAxis(painter, layout, i);
    painter.save();
    // The clip reaches 4 pixels past the frame so rings and thick curves on the edges are not cut
    // in half.
    painter.setClipRect(layout.plot.adjusted(-4, -4, 4, 4));
    for (const UnitAxis& axis : layout.y)
        for (std::size_t r : axis.results)
            DrawCurve(painter, layout, axis, study, r);
    if (marks.current)
        DrawVertical(painter, layout, *marks.current, QPen(QColor(0, 0, 0), 1, Qt::DashDotLine));
    // Ends the clip before the label, goal and reasons, which lie partly or wholly outside the
    // plot.
    painter.restore();
    if (marks.current)
        DrawCurrentLabel(painter, layout, *marks.current);
    if (marks.goal)
        DrawGoal(painter, layout, *marks.goal);
    DrawReasons(painter, layout, ReasonLines(study));
    painter.restore();
    if (marks.cursor)
        DrawStudyCursor(painter, area, study, *marks.cursor);
}

void DrawStudyCursor(QPainter& painter, const QRectF& area, const Study& study, double input)
{
    BeginChart(painter);
    // The layout is rebuilt from area and study, so it matches the chart's own when both get the
    // same arguments.
    DrawCursor(painter, LayOutStudyChart(area, study), study, input);
    painter.restore();
}

bool IsStudySuffix(const QString& suffix)
{
    // Suffixes are compared as given; WriteStudy lowers them first.
    return suffix == "csv" || suffix == "txt" || IsDrawingSuffix(suffix);
}

std::optional<QByteArray> StudyFileBytes(const QString& suffix, const Study& study, const StudyMarks& marks,
                                         const CsvForm& csv)
{
    if (suffix == "csv" || suffix == "txt")
        return QByteArray::fromStdString(suffix == "csv" ? StudyCsv(study, csv) : StudyListing(study));
    // Pictures are drawn from the origin at kStudyChartSize, whatever the drawing format.
    const QRectF area(QPointF(0, 0), QSizeF(kStudyChartSize));
    return EncodeDrawing(suffix, kStudyChartSize, [&](QPainter& painter) { DrawStudyChart(painter, area, study, marks); });
}

std::optional<QString> WriteStudy(const QString& path, const Study& study, const StudyMarks& marks,
                                  const CsvForm& csv)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!IsStudySuffix(suffix))
        return QStringLiteral("unknown output type \"%1\": use .csv, .txt, .png, .svg or .pdf").arg(suffix);
    const auto data = StudyFileBytes(suffix, study, marks, csv);
    // Only the drawing branch can give nullopt; the table branch always returns bytes.
    if (!data)
        return QStringLiteral("the study could not be drawn into %1").arg(path);
    // WriteWhole's answer is passed back as it stands.
    return WriteWhole(path, *data);
}

} // namespace qor

/*
 * Draws a tolerance analysis with QPainter and writes it out as a file. From the top,
 * DrawToleranceChart stacks a title, then a histogram of the sampled results with percentile and
 * limit marks. Below come a tornado of each input's effect on the result at its tolerance ends,
 * then lines of figures. ToleranceChartSize computes a height for the same stack, so exported
 * drawings fit their picture. ToleranceFileBytes and WriteTolerance choose the table or a drawing
 * by the file's suffix.
 */
#include "study/qt_tolerance_chart.h"

#include "report/number_format.h"
#include "report/qt_drawing_file.h"
#include "report/qt_page_fonts.h"
#include "study/axis_ticks.h"
#include "study/shown_names.h"
#include "study/tolerance_table.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qor {

namespace {

constexpr double kLeft = 70;       // room of the count axis
constexpr double kHistogramTop = 40;
constexpr double kHistogramHeight = 260;
constexpr double kRow = 24;        // one input's bar of the tornado
constexpr double kNameWidth = 230; // the inputs' names left of the tornado
constexpr double kFigureLine = 18;
const QColor kBars(120, 160, 220);
const QColor kLowEnd(0, 90, 200);
const QColor kHighEnd(220, 110, 0);
const QColor kLimit(200, 30, 30);

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Label(double value)
{
    return Text(FormatNumber("%G", value));
}

std::vector<double> Results(const ToleranceAnalysis& a)
{
    std::vector<double> values;
    for (const ToleranceSample& sample : a.samples)
        if (!std::isnan(sample.result))
            values.push_back(sample.result);
    return values;
}

// About √n bins, 10 to 60.
std::vector<std::size_t> Bins(const std::vector<double>& values, const AxisSpan& span)
{
    // Example: 25 samples give 10 bins, 400 give 20 and 10 000 give 60.
    const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(values.size())), 10, 60);
    std::vector<std::size_t> bins(count, 0);
    for (const double value : values) {
        const double at = AxisFraction(span, value) * static_cast<double>(count);
        // Values left of the span fall into the first bin and values at or past its right end into
        // the last, so every value is counted once.
        ++bins[std::min(count - 1, static_cast<std::size_t>(std::max(0.0, at)))];
    }
    return bins;
}

double Px(const QRectF& plot, const AxisSpan& span, double value)
{
    return plot.left() + AxisFraction(span, value) * plot.width();
}

void DrawXAxis(QPainter& painter, const QRectF& plot, const AxisSpan& span)
{
    painter.setPen(QPen(Qt::black, 1));
    for (const double tick : span.ticks) {
        const double x = Px(plot, span, tick);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        painter.drawText(QRectF(x - 40, plot.bottom() + 5, 80, 16), Qt::AlignHCenter | Qt::AlignTop, Label(tick));
    }
}

// A vertical line over the plot with its label above, kept within the plot's width.
void DrawMark(QPainter& painter, const QRectF& plot, double x, const QPen& pen, const QString& label, int row)
{
    painter.setPen(pen);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    // The 100-pixel label box stays within 20 pixels of either plot edge, so labels near an end
    // are shifted inward rather than cut.
    const double left = std::clamp(x - 50, plot.left() - 20, plot.right() - 80);
    // Each row lifts the label 14 pixels, which keeps the limit's label above the percentile
    // labels.
    painter.drawText(QRectF(left, plot.top() - 16 - 14 * row, 100, 14), Qt::AlignHCenter, label);
}

void DrawHistogram(QPainter& painter, const QRectF& plot, const ToleranceAnalysis& a)
{
    const std::vector<double> values = Results(a);
    std::vector<double> spanned = values;
    if (a.limit)
        spanned.push_back(a.limit->value);
    const AxisSpan span = SpanOf(spanned, false);
    const std::vector<std::size_t> bins = Bins(values, span);
    // At least 1 so an all-empty histogram never divides by zero; the tallest bin fills the plot's
    // height.
    const double most = static_cast<double>(std::max<std::size_t>(1, *std::ranges::max_element(bins)));
    const double width = plot.width() / static_cast<double>(bins.size());
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const double height = plot.height() * static_cast<double>(bins[i]) / most;
        // One pixel narrower than its slot, leaving a gap between bars.
        painter.fillRect(QRectF(plot.left() + static_cast<double>(i) * width, plot.bottom() - height, width - 1, height), kBars);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    DrawXAxis(painter, plot, span);
    painter.drawText(QRectF(plot.left() - kLeft, plot.top(), kLeft - 6, 16), Qt::AlignRight, Label(most));
    painter.drawText(QRectF(plot.left() - kLeft, plot.bottom() - 16, kLeft - 6, 16), Qt::AlignRight, "0");
    painter.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 16), Qt::AlignHCenter,
                     QStringLiteral("Число выборок по интервалам: %1").arg(Text(ShownName(a.result))));
    const QPen dashed(QColor(60, 60, 60), 1, Qt::DashLine);
    for (const std::size_t i : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) // 5, 50 and 95 %
        if (std::isfinite(a.percentiles[i]))
            DrawMark(painter, plot, Px(plot, span, a.percentiles[i]), dashed,
                     Label(100 * kTolerancePercentiles[i]) + " %", 0);
    if (a.limit)
        DrawMark(painter, plot, Px(plot, span, a.limit->value), QPen(kLimit, 2), QStringLiteral("предел"), 1);
}

AxisSpan TornadoSpan(const ToleranceAnalysis& a)
{
    // The nominal and both ends of every bar go into one span, so all bars share a scale and fit.
    std::vector<double> values{a.nominal};
    for (const Sensitivity& s : a.sensitivities)
        values.insert(values.end(), {s.atLow, s.atHigh});
    return SpanOf(values, false, 6);
}

void DrawBar(QPainter& painter, const QRectF& plot, const AxisSpan& span, double y, double nominal, double end,
             const QColor& colour)
{
    if (!std::isfinite(end))
        return;
    const double x0 = Px(plot, span, nominal), x1 = Px(plot, span, end);
    // min and max let a bar run either side of the nominal, whichever side its end lies on; it is
    // inset 4 pixels at the top and bottom of its row.
    painter.fillRect(QRectF(QPointF(std::min(x0, x1), y + 4), QPointF(std::max(x0, x1), y + kRow - 4)), colour);
}

void DrawTornado(QPainter& painter, const QRectF& plot, const ToleranceAnalysis& a)
{
    const AxisSpan span = TornadoSpan(a);
    for (std::size_t row = 0; row < a.sensitivities.size(); ++row) {
        const Sensitivity& s = a.sensitivities[row];
        // s.input indexes a.inputs, so rows follow the order of a.sensitivities, not of the
        // inputs.
        const TolerancedInput& input = a.inputs[s.input];
        const double y = plot.top() + static_cast<double>(row) * kRow;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - kNameWidth, y, kNameWidth - 8, kRow), Qt::AlignRight | Qt::AlignVCenter,
                         Text(ShownSymbol(input.field) + " " + ToleranceText(input.tolerance)));
        DrawBar(painter, plot, span, y, a.nominal, s.atLow, kLowEnd);
        DrawBar(painter, plot, span, y, a.nominal, s.atHigh, kHighEnd);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(plot);
    // A non-finite nominal gets no centre line.
    if (std::isfinite(a.nominal)) {
        const double x = Px(plot, span, a.nominal);
        painter.drawLine(QPointF(x, plot.top() - 4), QPointF(x, plot.bottom()));
    }
    DrawXAxis(painter, plot, span);
    painter.drawText(QRectF(plot.left() - kNameWidth + 10, plot.top() - 22, plot.width() + kNameWidth, 16), Qt::AlignLeft,
                     QStringLiteral("Чувствительность: синий — нижний край допуска, оранжевый — верхний"));
}

void DrawFigures(QPainter& painter, const QRectF& box, const ToleranceAnalysis& a)
{
    painter.setPen(Qt::black);
    double y = box.top();
    for (const std::string& line : ToleranceFigures(a)) {
        painter.drawText(QRectF(box.left(), y, box.width(), kFigureLine), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(Text(line), Qt::ElideRight, static_cast<int>(box.width())));
        y += kFigureLine;
    }
}

} // namespace

QSize ToleranceChartSize(const ToleranceAnalysis& analysis)
{
    const double figures = kFigureLine * static_cast<double>(ToleranceFigures(analysis).size());
    // Example: 3 inputs and 5 figure lines give 40 + 260 + 80 + 72 + 40 + 90 = 582 pixels.
    return {900, static_cast<int>(kHistogramTop + kHistogramHeight + 80 + kRow * static_cast<double>(analysis.inputs.size()) +
                                  40 + figures)};
}

void DrawToleranceChart(QPainter& painter, const QRectF& area, const ToleranceAnalysis& a)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(PageQFont(PageFont::Default));
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left() + 10, area.top() + 6, area.width() - 20, 18), Qt::AlignLeft,
                     QStringLiteral("Допуски: %1").arg(Text(ShownName(a.result))));
    // The histogram starts 30 pixels below kHistogramTop to leave room for the two rows of mark
    // labels above it.
    const QRectF histogram(area.left() + kLeft, area.top() + kHistogramTop + 30, area.width() - kLeft - 20,
                           kHistogramHeight - 30);
    // With no samples or none computed only the histogram is skipped; the tornado still keeps its
    // place 80 pixels below the histogram's rectangle.
    if (!a.samples.empty() && a.computed > 0)
        DrawHistogram(painter, histogram, a);
    const double tornadoTop = histogram.bottom() + 80;
    const QRectF tornado(area.left() + kNameWidth, tornadoTop, area.width() - kNameWidth - 20,
                         kRow * static_cast<double>(a.sensitivities.size()));
    DrawTornado(painter, tornado, a);
    // The figures take whatever height remains under the tornado.
    DrawFigures(painter, QRectF(area.left() + 10, tornado.bottom() + 30, area.width() - 20, area.bottom() - tornado.bottom() - 30), a);
    painter.restore();
}

std::optional<QByteArray> ToleranceFileBytes(const QString& suffix, const ToleranceAnalysis& analysis,
                                             const CsvForm& csv)
{
    // The table formats always return bytes; only drawing can give nullopt.
    if (suffix == "csv" || suffix == "txt")
        return QByteArray::fromStdString(suffix == "csv" ? ToleranceCsv(analysis, csv) : ToleranceListing(analysis));
    const QSize size = ToleranceChartSize(analysis);
    return EncodeDrawing(suffix, size, [&](QPainter& painter) {
        DrawToleranceChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), analysis);
    });
}

std::optional<QString> WriteTolerance(const QString& path, const ToleranceAnalysis& analysis, const CsvForm& csv)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The lowered suffix must be csv, txt or one that IsDrawingSuffix accepts, before any work is
    // done.
    if (suffix != "csv" && suffix != "txt" && !IsDrawingSuffix(suffix))
        return QStringLiteral("unknown output type \"%1\": use .csv, .txt, .png, .svg or .pdf").arg(suffix);
    const auto data = ToleranceFileBytes(suffix, analysis, csv);
    if (!data)
        return QStringLiteral("the tolerance analysis could not be drawn into %1").arg(path);
    return WriteWhole(path, *data);
}

} // namespace qor

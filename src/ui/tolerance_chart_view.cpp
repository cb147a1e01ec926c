/*
 * Shows a tolerance analysis's chart in a widget. The chart keeps its natural size from
 * ToleranceChartSize, scaled by the smaller of the width and height ratios and centred over a
 * white fill.
 */
#include "ui/tolerance_chart_view.h"

#include "study/qt_tolerance_chart.h"

#include <QPainter>
#include <algorithm>

namespace qor {

ToleranceChartView::ToleranceChartView(ToleranceAnalysis analysis, QWidget* parent)
    : QWidget(parent), analysis_(std::move(analysis))
{
    setMinimumSize(480, 320);
    // Every paint covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ToleranceChartView::sizeHint() const
{
    return ToleranceChartSize(analysis_);
}

void ToleranceChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The fill covers the margins left by centring, since the opaque-paint attribute expects the
    // whole widget to be painted.
    painter.fillRect(rect(), Qt::white);
    const QSizeF chart(ToleranceChartSize(analysis_));
    const double scale = std::min(width() / chart.width(), height() / chart.height());
    // Centring offset: for example, a widget of 800×400 with a chart of 400×400 gives a scale of 1
    // and an x offset of 200.
    painter.translate((width() - chart.width() * scale) / 2, (height() - chart.height() * scale) / 2);
    painter.scale(scale, scale);
    DrawToleranceChart(painter, QRectF(QPointF(0, 0), chart), analysis_);
}

} // namespace qor

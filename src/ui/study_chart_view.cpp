/*
 * Shows a study chart in a widget and caches everything but the cursor in an image; paintEvent
 * copies that image and then draws the cursor on top. Mouse moves over the plot move the cursor
 * and emit CursorMoved.
 */
#include "ui/study_chart_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace qor {

StudyChartView::StudyChartView(Study study, StudyMarks marks, QWidget* parent)
    : QWidget(parent), study_(std::move(study)), marks_(std::move(marks))
{
    // Without this, mouseMoveEvent arrives only while a button is held.
    setMouseTracking(true);
    setMinimumSize(480, 300);
    // Every paint covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StudyChartLayout StudyChartView::Layout() const
{
    return LayOutStudyChart(QRectF(rect()), study_);
}

void StudyChartView::MoveCursorTo(double input)
{
    marks_.cursor = input;
    update();
}

QSize StudyChartView::sizeHint() const
{
    return kStudyChartSize;
}

const QImage& StudyChartView::Background(qreal pixelRatio)
{
    const QSize pixels = size() * pixelRatio;
    // The image is redrawn only when the widget's pixel size or the screen's ratio changes; cursor
    // moves reuse it.
    if (background_.size() == pixels && background_.devicePixelRatio() == pixelRatio)
        return background_;
    background_ = QImage(pixels, QImage::Format_RGB32);
    background_.setDevicePixelRatio(pixelRatio);
    QPainter painter(&background_);
    // The cursor slot is passed empty so the cached image never holds a cursor.
    DrawStudyChart(painter, QRectF(rect()), study_, {marks_.current, std::nullopt, marks_.goal});
    return background_;
}

void StudyChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), Background(devicePixelRatio()));
    if (marks_.cursor)
        DrawStudyCursor(painter, QRectF(rect()), study_, *marks_.cursor);
}

void StudyChartView::mouseMoveEvent(QMouseEvent* event)
{
    const StudyChartLayout layout = Layout();
    // Moves outside the plot leave the cursor where it was.
    if (!layout.plot.contains(event->position()))
        return;
    MoveCursorTo(layout.InputAt(event->position().x()));
    emit CursorMoved(*marks_.cursor);
}

} // namespace qor

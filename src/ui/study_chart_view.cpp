#include "ui/study_chart_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace qor {

StudyChartView::StudyChartView(Study study, StudyMarks marks, QWidget* parent)
    : QWidget(parent), study_(std::move(study)), marks_(std::move(marks))
{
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

void StudyChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawStudyChart(painter, QRectF(rect()), study_, marks_);
}

void StudyChartView::mouseMoveEvent(QMouseEvent* event)
{
    const StudyChartLayout layout = Layout();
    if (!layout.plot.contains(event->position()))
        return;
    MoveCursorTo(layout.InputAt(event->position().x()));
    emit CursorMoved(*marks_.cursor);
}

} // namespace qor

#include "ui/CQORView.h"

#include "document/CQORDoc.h"
#include "report/page_render.h"
#include "report/repaint.h"
#include "report/start_page.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace qor {

CQORView::CQORView(ReportView& view, QWidget* parent)
    : QAbstractScrollArea(parent), view_(view), page_(view.PageWidth, view.PageHeight, QImage::Format_RGB32)
{
    page_.fill(Qt::white);
    view_.LineStep = MeasureLineStep();
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // The bars appear the first time a range is set.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (ScrollAxis axis : {ScrollAxis::Vertical, ScrollAxis::Horizontal}) {
        QScrollBar* bar = Bar(axis);
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(4);
        bar->installEventFilter(this);
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, axis](int action) { BarAction(axis, action); });
    }
    // The vertical thumb moves the page when it is let go, the horizontal one while dragged.
    verticalScrollBar()->setTracking(false);
    horizontalScrollBar()->setTracking(true);
}

QScrollBar* CQORView::Bar(ScrollAxis axis) const
{
    return axis == ScrollAxis::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

void CQORView::Refresh()
{
    // Computations may ask questions, so they run here, never inside a paint event.
    RunPendingCompute(view_);
    viewport()->update();
}

void CQORView::SetBar(ScrollAxis axis, int range, int position)
{
    QScrollBar* bar = Bar(axis);
    if (axis == ScrollAxis::Vertical)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    else
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bar->setRange(0, range);
    bar->setValue(position);
}

void CQORView::Scroll(ScrollAxis axis, ScrollRequest request, int thumb)
{
    ApplyScrollStep(view_.Doc, axis, request, thumb);
    const CQORDoc& doc = view_.Doc;
    // While the thumb is held the bar keeps showing where the user drags it.
    if (!Bar(axis)->isSliderDown()) {
        if (axis == ScrollAxis::Vertical)
            SetBar(axis, doc.ScrollRangeY, doc.ScrollPosY);
        else
            SetBar(axis, doc.ScrollRangeX, doc.ScrollPosX);
    }
    viewport()->update();
}

void CQORView::BarAction(ScrollAxis axis, int action)
{
    QScrollBar* bar = Bar(axis);
    ScrollRequest request = ScrollRequest::Other;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: request = ScrollRequest::LineForward; break;
    case QAbstractSlider::SliderSingleStepSub: request = ScrollRequest::LineBack; break;
    case QAbstractSlider::SliderPageStepAdd: request = ScrollRequest::PageForward; break;
    case QAbstractSlider::SliderPageStepSub: request = ScrollRequest::PageBack; break;
    case QAbstractSlider::SliderMove:
        request = bar->isSliderDown() ? ScrollRequest::ThumbTrack : ScrollRequest::ThumbRelease;
        break;
    default: break;
    }
    Scroll(axis, request, bar->sliderPosition());
}

void CQORView::paintEvent(QPaintEvent*)
{
    {
        QPainter onPage(&page_);
        PaintPage(view_, onPage, 0);
    }
    QWidget* window = viewport();
    const VisiblePart part = PlaceVisiblePart(view_, window->width(), window->height());
    QPainter onWindow(window);
    onWindow.fillRect(window->rect(), palette().window());
    onWindow.drawImage(QPoint(0, 0), page_, QRect(part.sourceX, part.sourceY, part.width, part.height));
    FinishRepaint(view_);
}

void CQORView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: Scroll(ScrollAxis::Horizontal, ScrollRequest::LineBack); break;
    case Qt::Key_Right: Scroll(ScrollAxis::Horizontal, ScrollRequest::LineForward); break;
    case Qt::Key_Up: Scroll(ScrollAxis::Vertical, ScrollRequest::LineBack); break;
    case Qt::Key_Down: Scroll(ScrollAxis::Vertical, ScrollRequest::LineForward); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void CQORView::wheelEvent(QWheelEvent* event)
{
    // Only the vertical wheel scrolls; a sideways tilt is not a turn.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    if (const auto request = WheelRequest(view_.ViewMode, delta))
        Scroll(ScrollAxis::Vertical, *request);
    event->accept();
}

bool CQORView::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over a bar scrolls like the wheel over the page.
    if (event->type() == QEvent::Wheel && (watched == verticalScrollBar() || watched == horizontalScrollBar())) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CQORView::mouseMoveEvent(QMouseEvent* event)
{
    if (view_.ViewMode != kStartPageMode)
        return;
    if (view_.StartButtonState != kButtonPressed) {
        const QPoint at = event->position().toPoint();
        view_.StartButtonState = IsOnStartButton(view_, at.x(), at.y()) ? kButtonHover : kButtonNormal;
        viewport()->update();
    }
}

void CQORView::mousePressEvent(QMouseEvent* event)
{
    if (view_.ViewMode != kStartPageMode || event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (IsOnStartButton(view_, at.x(), at.y())) {
        view_.StartButtonState = kButtonPressed;
        viewport()->update();
    }
}

void CQORView::mouseReleaseEvent(QMouseEvent* event)
{
    if (view_.ViewMode != kStartPageMode || event->button() != Qt::LeftButton)
        return;
    view_.StartButtonState = kButtonNormal;
    const QPoint at = event->position().toPoint();
    if (IsOnStartButton(view_, at.x(), at.y())) {
        view_.ViewMode = kReportMode;
        emit StartPageLeft();
        SetBar(ScrollAxis::Vertical, 1, 0);
        SetBar(ScrollAxis::Horizontal, 1, 0);
    }
    viewport()->update();
}

} // namespace qor

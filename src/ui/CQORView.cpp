/*
 * Shows the report page on a grey desk at a chosen zoom, with the scroll position and range held
 * in the document (view_.Doc) and not in Qt's bars. Place() lays the page out for the current
 * viewport size and zoom, stores the result in placed_, and copies the document's range and
 * position into both bars. Bar actions, arrow and page keys, and the wheel all become
 * ScrollRequest values. Scroll hands each one to ApplyScrollStep and then resyncs the bar. Every
 * paint calls Place first, so placed_ always matches what is on screen, and PagePoint and
 * WindowPoint convert coordinates through it. On the start page, mouse moves and presses update
 * the button state kept in the view, and LeaveStartPage switches the view to report mode.
 */
#include "ui/CQORView.h"

#include "document/CQORDoc.h"
#include "report/qt_page_render.h"
#include "report/start_page.h"
#include "report/zoom.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

namespace qor {

namespace {

// The desk fills the whole viewport around the page. The shadow is the page rectangle shifted
// kShadowOffset pixels right and down.
const QColor kDesk(128, 128, 128);
const QColor kShadow(72, 72, 72);
constexpr int kShadowOffset = 3;

} // namespace

CQORView::CQORView(ReportView& view, Prompts& prompts, QWidget* parent)
    : QAbstractScrollArea(parent), view_(view), prompts_(prompts)
{
    view_.LineStep = MeasureLineStep();
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // The bars show where the page, the start page's too, runs beyond the window.
    for (ScrollAxis axis : {ScrollAxis::Vertical, ScrollAxis::Horizontal}) {
        QScrollBar* bar = Bar(axis);
        // The bars start with an empty range; the first Place fills in the document's real range
        // and position.
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        // The filter sends wheel events over either bar to eventFilter, which passes them on to
        // wheelEvent.
        bar->installEventFilter(this);
        // When actionTriggered fires, sliderPosition has already moved for the action but the
        // value has not yet, so BarAction can read where the thumb went.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, axis](int action) { BarAction(axis, action); });
    }
    // The vertical thumb moves the page when it is let go, the horizontal one while dragged.
    verticalScrollBar()->setTracking(false);
    horizontalScrollBar()->setTracking(true);

    // Each action calls back into the view it belongs to. NextZoom takes one step up (+1) or down
    // (-1) from the current zoom. The window-width action has an empty key sequence, so it has no
    // shortcut.
    AddZoomAction("Увеличить", QKeySequence::ZoomIn, [](CQORView& v) { v.SetZoom(NextZoom(v.Zoom(), 1)); });
    AddZoomAction("Уменьшить", QKeySequence::ZoomOut, [](CQORView& v) { v.SetZoom(NextZoom(v.Zoom(), -1)); });
    AddZoomAction("Обычный размер", QKeySequence(Qt::CTRL | Qt::Key_0), [](CQORView& v) { v.SetZoom(1); });
    AddZoomAction("По ширине окна", QKeySequence(), [](CQORView& v) { v.ZoomToWindowWidth(); });
}

void CQORView::AddZoomAction(const QString& text, const QKeySequence& key, void (*run)(CQORView&))
{
    // The action is added to the view with a window-wide shortcut context, so its key works while
    // the view's window is active. zoomActions_ hands these same objects to the menu.
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, run] { run(*this); });
    addAction(action);
    zoomActions_.append(action);
}

QScrollBar* CQORView::Bar(ScrollAxis axis) const
{
    return axis == ScrollAxis::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

void CQORView::Refresh()
{
    // Computations may ask questions, so they run here, never inside a paint event.
    RunPendingCompute(view_, prompts_);
    // Place runs after the computations, so the bars pick up any range they changed; update only
    // schedules the repaint.
    Place();
    viewport()->update();
}

void CQORView::SetZoom(double zoom)
{
    // zoom_ and the ZoomChanged signal carry the value after BoundedZoom, which may differ from
    // the argument.
    zoom_ = BoundedZoom(zoom);
    Place();
    viewport()->update();
    emit ZoomChanged(zoom_);
}

void CQORView::ZoomToWindowWidth()
{
    // The vertical bar stays where a fitted page is taller than the window.
    const int room = viewport()->width() + (verticalScrollBar()->isVisible() ? 0 : -verticalScrollBar()->sizeHint().width());
    // If the vertical bar is hidden, its width is subtracted first, so the fitted page still fits
    // once the bar appears. For example, a viewport of 800 with a bar hint of 17 gives room 783.
    SetZoom(ZoomToWidth(view_, room));
}

VisiblePart CQORView::Place()
{
    // placed_ is kept for later mouse mapping and scrolling. Each bar's page step is the visible
    // extent on that axis.
    placed_ = PlaceVisiblePart(view_, viewport()->width(), viewport()->height(), zoom_);
    const CQORDoc& doc = view_.Doc;
    SetBar(ScrollAxis::Vertical, doc.ScrollRangeY, doc.ScrollPosY, placed_.screenY);
    SetBar(ScrollAxis::Horizontal, doc.ScrollRangeX, doc.ScrollPosX, placed_.screenX);
    return placed_;
}

void CQORView::SetBar(ScrollAxis axis, int range, int position, int screen)
{
    QScrollBar* bar = Bar(axis);
    // While the thumb is held the bar keeps showing where the user drags it.
    if (bar->isSliderDown())
        return;
    // The range is set before the value, so the bar does not clamp the new position against an
    // older, shorter range.
    bar->setRange(0, range);
    bar->setPageStep(screen); // the thumb is as long as the part of the page shown
    bar->setValue(position);
}

void CQORView::Scroll(ScrollAxis axis, ScrollRequest request, int thumb)
{
    const int screen = axis == ScrollAxis::Vertical ? placed_.screenY : placed_.screenX;
    // ApplyScrollStep moves the document's position. Resyncing the bar afterwards makes it show
    // the document's position rather than wherever Qt put the thumb.
    ApplyScrollStep(view_.Doc, axis, request, thumb, screen);
    const CQORDoc& doc = view_.Doc;
    if (axis == ScrollAxis::Vertical)
        SetBar(axis, doc.ScrollRangeY, doc.ScrollPosY, placed_.screenY);
    else
        SetBar(axis, doc.ScrollRangeX, doc.ScrollPosX, placed_.screenX);
    viewport()->update();
}

void CQORView::BarAction(ScrollAxis axis, int action)
{
    QScrollBar* bar = Bar(axis);
    // Any action not listed below stays Other and is still passed to Scroll.
    ScrollRequest request = ScrollRequest::Other;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: request = ScrollRequest::LineForward; break;
    case QAbstractSlider::SliderSingleStepSub: request = ScrollRequest::LineBack; break;
    case QAbstractSlider::SliderPageStepAdd: request = ScrollRequest::PageForward; break;
    case QAbstractSlider::SliderPageStepSub: request = ScrollRequest::PageBack; break;
    case QAbstractSlider::SliderToMinimum: request = ScrollRequest::ToStart; break;
    case QAbstractSlider::SliderToMaximum: request = ScrollRequest::ToEnd; break;
    case QAbstractSlider::SliderMove:
        // A move while the thumb is held is tracking; a move without it counts as the thumb being
        // let go.
        request = bar->isSliderDown() ? ScrollRequest::ThumbTrack : ScrollRequest::ThumbRelease;
        break;
    default: break;
    }
    Scroll(axis, request, bar->sliderPosition());
}

void CQORView::paintEvent(QPaintEvent*)
{
    // Placing on every paint keeps the geometry right after a resize. The viewport is
    // opaque-painted, so the desk must cover it all.
    const VisiblePart part = Place();
    QPainter onWindow(viewport());
    onWindow.fillRect(viewport()->rect(), kDesk);
    const QRect page(part.pageX, part.pageY, part.pageWidth, part.pageHeight);
    // The shadow is drawn first and the page over it, so only the offset strip of shadow is left
    // showing.
    onWindow.fillRect(page.translated(kShadowOffset, kShadowOffset), kShadow);
    // Straight onto the window, which Qt already buffers: no page image to fill and copy, and
    // the page is drawn at the window's own resolution, sharp at any zoom.
    onWindow.setClipRect(page);
    onWindow.translate(page.topLeft());
    // After this transform, PaintPage draws in page units from the origin. At zoom 1.5, page point
    // (100,40) lands at (pageX+150, pageY+60).
    onWindow.scale(part.zoom, part.zoom);
    PaintPage(view_, onWindow, 0);
    FinishRepaint(view_);
}

void CQORView::keyPressEvent(QKeyEvent* event)
{
    using enum ScrollAxis;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keys of a focused button: the start button is the only one on the start page.
        if (view_.ViewMode != kStartPageMode) {
            // Outside the start page these keys are ignored, so they go on to the parent widget.
            event->ignore();
            return;
        }
        LeaveStartPage();
        break;
    case Qt::Key_Left: Scroll(Horizontal, ScrollRequest::LineBack); break;
    case Qt::Key_Right: Scroll(Horizontal, ScrollRequest::LineForward); break;
    case Qt::Key_Up: Scroll(Vertical, ScrollRequest::LineBack); break;
    case Qt::Key_Down: Scroll(Vertical, ScrollRequest::LineForward); break;
    case Qt::Key_PageUp: Scroll(Vertical, ScrollRequest::PageBack); break;
    case Qt::Key_PageDown: Scroll(Vertical, ScrollRequest::PageForward); break;
    case Qt::Key_Home: Scroll(Vertical, ScrollRequest::ToStart); break;
    case Qt::Key_End: Scroll(Vertical, ScrollRequest::ToEnd); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void CQORView::wheelEvent(QWheelEvent* event)
{
    // Only the vertical wheel scrolls; a sideways tilt is not a turn.
    const int delta = event->angleDelta().y();
    // A purely horizontal tilt gives a y delta of 0 and is passed on.
    if (delta == 0) {
        event->ignore();
        return;
    }
    // Ctrl+wheel zooms one step per event, whatever the size of the delta. Otherwise WheelRequest
    // may return no request: nothing scrolls, but the event is still accepted.
    if (event->modifiers() & Qt::ControlModifier)
        SetZoom(NextZoom(zoom_, delta > 0 ? 1 : -1));
    else if (const auto request = WheelRequest(view_.ViewMode, delta))
        Scroll(ScrollAxis::Vertical, *request);
    event->accept();
}

bool CQORView::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over a bar scrolls like the wheel over the page.
    if (event->type() == QEvent::Wheel && (watched == verticalScrollBar() || watched == horizontalScrollBar())) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        // Returning true stops the bar from also scrolling itself by the wheel.
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

QPoint CQORView::PagePoint(const QPointF& windowPoint) const
{
    // The inverse of WindowPoint: subtract the page origin, divide by zoom, and round down. With
    // pageX 20 and zoom 2, window x 45 gives floor(12.5) = 12; a point left of the page gives a
    // negative x.
    return QPoint(qFloor((windowPoint.x() - placed_.pageX) / placed_.zoom),
                  qFloor((windowPoint.y() - placed_.pageY) / placed_.zoom));
}

QPoint CQORView::WindowPoint(QPoint pagePoint) const
{
    // Both directions round down, so at zooms below 1 a round trip through PagePoint may not land
    // on the same window pixel.
    return QPoint(placed_.pageX + qFloor(pagePoint.x() * placed_.zoom),
                  placed_.pageY + qFloor(pagePoint.y() * placed_.zoom));
}

void CQORView::mouseMoveEvent(QMouseEvent* event)
{
    if (view_.ViewMode != kStartPageMode)
        return;
    // While the button is pressed, the hover state is left alone, so the pressed look stays until
    // release.
    if (view_.StartButtonState != kButtonPressed) {
        const QPoint at = PagePoint(event->position());
        view_.StartButtonState = IsOnStartButton(view_, at.x(), at.y()) ? kButtonHover : kButtonNormal;
        viewport()->update();
    }
}

void CQORView::mousePressEvent(QMouseEvent* event)
{
    if (view_.ViewMode != kStartPageMode || event->button() != Qt::LeftButton)
        return;
    const QPoint at = PagePoint(event->position());
    if (IsOnStartButton(view_, at.x(), at.y())) {
        // A press away from the button changes nothing.
        view_.StartButtonState = kButtonPressed;
        viewport()->update();
    }
}

void CQORView::mouseReleaseEvent(QMouseEvent* event)
{
    if (view_.ViewMode != kStartPageMode || event->button() != Qt::LeftButton)
        return;
    // The state is always reset on release. Leaving needs only the release to be over the button.
    view_.StartButtonState = kButtonNormal;
    const QPoint at = PagePoint(event->position());
    if (IsOnStartButton(view_, at.x(), at.y()))
        LeaveStartPage();
    viewport()->update();
}

void CQORView::LeaveStartPage()
{
    // The mode changes before the signal, so its receivers see report mode. Place then resyncs the
    // bars for the report.
    view_.ViewMode = kReportMode;
    view_.StartButtonState = kButtonNormal;
    emit StartPageLeft();
    Place();
    viewport()->update();
}

} // namespace qor

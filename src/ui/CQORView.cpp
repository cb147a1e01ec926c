#include "ui/CQORView.h"

#include "report/page_render.h"
#include "report/repaint.h"

#include <QPainter>

namespace qor {

CQORView::CQORView(ReportView& view, QWidget* parent)
    : QWidget(parent), view_(view), page_(view.PageWidth, view.PageHeight, QImage::Format_RGB32)
{
    page_.fill(Qt::white);
    view_.LineStep = MeasureLineStep();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CQORView::Refresh()
{
    // Computations may ask questions, so they run here, never inside a paint event.
    RunPendingCompute(view_);
    update();
}

void CQORView::paintEvent(QPaintEvent*)
{
    {
        QPainter onPage(&page_);
        PaintPage(view_, onPage, 0);
    }
    const VisiblePart part = PlaceVisiblePart(view_, width(), height());
    QPainter onWindow(this);
    onWindow.fillRect(rect(), palette().window());
    onWindow.drawImage(QPoint(0, 0), page_, QRect(part.sourceX, part.sourceY, part.width, part.height));
    FinishRepaint(view_);
}

} // namespace qor

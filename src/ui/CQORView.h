#pragma once
// The report view window: the page on a grey desk at the chosen zoom, scrolled by the scroll
// bars, the keys and the wheel; on the start page it also runs the start button, by the mouse
// or by the keys of a focused button.
#include "report/repaint.h"
#include "report/report_view.h"
#include "report/scroll_step.h"

#include <QAbstractScrollArea>
#include <QList>

class QAction;
class QScrollBar;

namespace qor {

class Prompts;

class CQORView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The questions of the computations it runs go to the prompts.
    CQORView(ReportView& view, Prompts& prompts, QWidget* parent = nullptr);

    ReportView& View() { return view_; }
    // Brings results up to date and schedules the repaint that shows them.
    void Refresh();
    // One scroll request, then the bar shows the document's range and position.
    void Scroll(ScrollAxis axis, ScrollRequest request, int thumb = 0);

    double Zoom() const { return zoom_; }
    // The same line of the page stays on top: positions are kept in page units.
    void SetZoom(double zoom);
    void ZoomToWindowWidth();
    // Larger, smaller, 100 % and "По ширине окна", with their keys, for the menu.
    const QList<QAction*>& ZoomActions() const { return zoomActions_; }
    // Where the page was placed by the last repaint, and where a page point shows on the window.
    const VisiblePart& Placed() const { return placed_; }
    QPoint WindowPoint(QPoint pagePoint) const;

signals:
    // The start button was released on the button, or Return, Enter or Space was pressed on the
    // start page: the report is shown from now on.
    void StartPageLeft();
    void ZoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int, int) override {} // the page is placed by the document's positions
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LeaveStartPage();
    void BarAction(ScrollAxis axis, int action);
    void SetBar(ScrollAxis axis, int range, int position, int screen);
    QScrollBar* Bar(ScrollAxis axis) const;
    // Places the page for this window and makes both bars match the part shown.
    VisiblePart Place();
    QPoint PagePoint(const QPointF& windowPoint) const;
    void AddZoomAction(const QString& text, const QKeySequence& key, void (*run)(CQORView&));

    ReportView& view_;
    Prompts& prompts_;
    double zoom_ = 1;
    VisiblePart placed_;
    QList<QAction*> zoomActions_;
};

} // namespace qor

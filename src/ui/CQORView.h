#pragma once
// The report view window: the visible part of the off-screen page, scrolled by the scroll
// bars, the arrow keys and the wheel; on the start page it also runs the start button.
#include "report/report_view.h"
#include "report/scroll_step.h"

#include <QAbstractScrollArea>
#include <QImage>

class QScrollBar;

namespace qor {

class CQORView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CQORView(ReportView& view, QWidget* parent = nullptr);

    ReportView& View() { return view_; }
    // Brings results up to date and schedules the repaint that shows them.
    void Refresh();
    // One scroll request, then the bar shows the document's range and position.
    void Scroll(ScrollAxis axis, ScrollRequest request, int thumb = 0);

signals:
    // The start button was released on the button: the report is shown from now on.
    void StartPageLeft();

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
    void BarAction(ScrollAxis axis, int action);
    void SetBar(ScrollAxis axis, int range, int position);
    QScrollBar* Bar(ScrollAxis axis) const;

    ReportView& view_;
    QImage page_;
};

} // namespace qor

#pragma once
// The report view window: shows the visible part of the off-screen page.
#include "report/report_view.h"

#include <QImage>
#include <QWidget>

namespace qor {

class CQORView : public QWidget {
    Q_OBJECT
public:
    CQORView(ReportView& view, QWidget* parent = nullptr);

    // Brings results up to date and schedules the repaint that shows them.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportView& view_;
    QImage page_;
};

} // namespace qor

#pragma once
// A tolerance analysis's chart on the screen, as large as the widget allows, in its proportions.
#include "study/tolerance.h"

#include <QWidget>

namespace qor {

class ToleranceChartView : public QWidget {
    Q_OBJECT
public:
    explicit ToleranceChartView(ToleranceAnalysis analysis, QWidget* parent = nullptr);

    const ToleranceAnalysis& Shown() const { return analysis_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ToleranceAnalysis analysis_;
};

} // namespace qor

#pragma once
// A study's chart on the screen; the mouse over the plot moves the cursor and its read-out. The
// chart is kept drawn without the cursor, so that moving it costs a copy and the read-out.
#include "study/qt_study_chart.h"

#include <QImage>
#include <QWidget>

namespace qor {

class StudyChartView : public QWidget {
    Q_OBJECT
public:
    StudyChartView(Study study, StudyMarks marks, QWidget* parent = nullptr);

    const Study& Shown() const { return study_; }
    const StudyMarks& Marks() const { return marks_; }
    // Where the chart lies in the widget as it is now.
    StudyChartLayout Layout() const;
    void MoveCursorTo(double input);

    QSize sizeHint() const override;

signals:
    // The mouse moved the cursor.
    void CursorMoved(double input);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The chart without the cursor at the widget's size and the screen's pixel ratio.
    const QImage& Background(qreal pixelRatio);

    Study study_;
    StudyMarks marks_;
    QImage background_;
};

} // namespace qor

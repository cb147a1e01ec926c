#pragma once
// A study's chart on the screen, drawn whole at every paint; the mouse over the plot moves the
// cursor and its read-out.
#include "study/qt_study_chart.h"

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
    Study study_;
    StudyMarks marks_;
};

} // namespace qor

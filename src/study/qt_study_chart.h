#pragma once
// The curves of a study drawn with Qt: the input across, one vertical axis for each unit of
// the results (the first on the left, the others on the right), exact round tick labels, a gap
// where a point is missing, a ring at a point computed outside a formula's range, the input's
// current value, the cursor and the goal.
#include "study/axis_ticks.h"
#include "study/study.h"

#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace qor {

struct StudyGoal {
    std::size_t result = 0;
    double target = 0;
    std::optional<double> input; // where it is reached
    std::string text;            // the answer as the chart writes it under the plot
};

struct StudyMarks {
    std::optional<double> current; // the input's value in the calculation
    std::optional<double> cursor;  // the slider's or the mouse's input, with the values there
    std::optional<StudyGoal> goal;
};

struct UnitAxis {
    std::string unit;
    AxisSpan span;
    std::vector<std::size_t> results;
};

struct StudyChartLayout {
    QRectF plot;
    AxisSpan x;
    std::vector<UnitAxis> y;
    // The input at a horizontal place on the plot, clamped to the axis.
    double InputAt(double px) const;
    double Px(double input) const;
    double Py(const UnitAxis& axis, double value) const;
};

inline constexpr QSize kStudyChartSize{900, 560}; // of exported pictures, in pixels or points

StudyChartLayout LayOutStudyChart(const QRectF& area, const Study& study);

void DrawStudyChart(QPainter& painter, const QRectF& area, const Study& study, const StudyMarks& marks);

// Writes the chart (.png, .svg, .pdf) or the table (.csv, .txt) by the path's extension; the
// reason on failure.
std::optional<QString> WriteStudy(const QString& path, const Study& study, const StudyMarks& marks);

} // namespace qor

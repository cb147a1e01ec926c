#pragma once
// The curves of a study drawn with Qt: the input across, one vertical axis for each unit of
// the results (the first on the left, the others on the right), exact round tick labels, a gap
// where a point is missing, a ring at a point computed outside a formula's range, the input's
// current value, the cursor and the goal.
#include "study/axis_ticks.h"
#include "study/csv_cells.h"
#include "study/study.h"
#include "study/study_marks.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace qor {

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
// The cursor with its read-out alone: a screen keeps the rest of the chart drawn and lays this
// over it as the cursor moves.
void DrawStudyCursor(QPainter& painter, const QRectF& area, const Study& study, double input);

// A study goes out as the chart (png, svg, pdf) or the table (csv, txt).
bool IsStudySuffix(const QString& suffix);
// The file's bytes for a study suffix, a CSV table in the given form; nullopt when the chart
// could not be drawn.
std::optional<QByteArray> StudyFileBytes(const QString& suffix, const Study& study, const StudyMarks& marks,
                                         const CsvForm& csv);

// Writes the chart or the table by the path's extension; the reason on failure.
std::optional<QString> WriteStudy(const QString& path, const Study& study, const StudyMarks& marks,
                                  const CsvForm& csv);

} // namespace qor

#pragma once
// A tolerance analysis drawn with Qt: the histogram of the samples with the percentiles and the
// limit, the tornado of the sensitivities about the nominal result, and the figures under them.
#include "study/csv_cells.h"
#include "study/tolerance.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

class QPainter;

namespace qor {

// Taller with each input's bar of the tornado.
QSize ToleranceChartSize(const ToleranceAnalysis& analysis);
void DrawToleranceChart(QPainter& painter, const QRectF& area, const ToleranceAnalysis& analysis);

// The file's bytes by its suffix: the chart (png, svg, pdf), every sample (csv, in the given
// form), the listing (txt).
std::optional<QByteArray> ToleranceFileBytes(const QString& suffix, const ToleranceAnalysis& analysis,
                                             const CsvForm& csv);
// Writes by the path's extension; the reason on failure.
std::optional<QString> WriteTolerance(const QString& path, const ToleranceAnalysis& analysis, const CsvForm& csv);

} // namespace qor
